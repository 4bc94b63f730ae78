# Unity builds (-DCMAKE_UNITY_BUILD=ON; CI's trees use them): a target's sources are compiled a
# few at a time as one unit, so the heavy headers (GoogleTest, nlohmann/json, the standard
# library) are parsed, and their inline code compiled, once per unit instead of once per file.
# The files below are compiled on their own: a file-local name of theirs clashes with a
# neighbour's, or their coroutines keep file-local types, which GCC's -Wsubobject-linkage
# reports once the file is included into another. CI compiles every target as a single unit
# (-DCMAKE_UNITY_BUILD_BATCH_SIZE=0), which tries every pair of its files, so the list also holds
# for the batches of a developer's unity build. A new clash shows as a redefinition error in a
# unity build only: rename the file-local name or add the file here.
set(BLOCKISLE_UNITY_ALONE
  content/CreatureSounds.cpp
  content/TrainingPictures.cpp
  content/WeatherSounds.cpp
  creatures/PigTrainSpawn.cpp
  creatures/SpigSpawn.cpp
  creatures/WeaponSpawn.cpp
  creatures/ZombieAI.cpp
  creatures/ZombieSpawn.cpp
  platform/core/FileWriter.cpp
  platform/gui/UiLayout.cpp
  scenes/TrainScene.cpp
  tests/creatures/ZombieAITest.cpp
  tests/lighting/LightRepairTest.cpp
  tests/lighting/SunLightComputerTest.cpp
  tests/platform/LocalAdsTest.cpp
  tests/scenes/ScreenLayoutTest.cpp)

# blockisle_unity_alone(SOURCES...): marks those of a target's sources that are listed above.
function(blockisle_unity_alone)
  foreach(source IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
    if(source IN_LIST BLOCKISLE_UNITY_ALONE)
      set_source_files_properties(${CMAKE_SOURCE_DIR}/${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
