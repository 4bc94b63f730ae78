# cmake -DSITE=dir -P WebFileList.cmake: writes SITE/files.json, the list of the page's downloads
# with their sizes (for the loading bar) and a hash of each (so that a changed build is noticed).
foreach(name index.js index.wasm index.data)
  file(SIZE "${SITE}/${name}" size)
  file(SHA256 "${SITE}/${name}" hash)
  string(SUBSTRING "${hash}" 0 16 hash)
  list(APPEND entries "    {\"name\": \"${name}\", \"size\": ${size}, \"hash\": \"${hash}\"}")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE "${SITE}/files.json.tmp" "{\n  \"files\": [\n${body}\n  ]\n}\n")
file(RENAME "${SITE}/files.json.tmp" "${SITE}/files.json")
