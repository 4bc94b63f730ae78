# Run as a test (cmake -DSOURCE_DIR=... -DCHECK=... -P LayerCheck.cmake): a rule of the layout
# that no compiler or linker enforces, since every folder sees the whole repository and the
# program links everything.
#   CHECK=device-headers: game code includes no header of an sdl/, gl/ or window/ folder of the
#     engine layer, nor SDL, GL or ImGui itself (only app/ may).
#   CHECK=scene-names: no scene name is written as a literal outside scenes/ and tests/.
cmake_minimum_required(VERSION 3.25)
set(game_folders options world lighting meshing generation character building survival creatures
    flow timeofday weather content scenes)

function(source_files out)
  set(files)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "device-headers")
  source_files(files ${game_folders})
  set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/(sdl|gl)/|platform/window/|SDL|epoxy/|imgui|GL/)")
  set(what "game code includes a device header (only app/ may)")
elseif(CHECK STREQUAL "scene-names")
  list(REMOVE_ITEM game_folders scenes)
  source_files(files ${game_folders} app platform bench fuzz)
  set(pattern "\"(Menu|Train|Game)\"")
  set(what "a scene name written outside scenes/ (use SceneNames)")
else()
  message(FATAL_ERROR "LayerCheck: unknown CHECK '${CHECK}'")
endif()

set(faults)
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "${pattern}")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    # Semicolons would split the line into list items here.
    string(REPLACE ";" "" line "${line}")
    string(STRIP "${line}" line)
    list(APPEND faults "${name}: ${line}")
  endforeach()
endforeach()
if(faults)
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} place(s) above: ${what}")
endif()
