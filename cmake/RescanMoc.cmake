# Ninja's automatic moc step rescans only the files it saw last time. When a
# folder's glob finds a new file, the step's stamp is dropped so that the next
# build scans again and the new file's moc output exists.
function(quorvan_rescan_moc_on_new_files target sources)
  string(SHA1 digest "${sources}")
  if(NOT "${digest}" STREQUAL "${QUORVAN_MOC_FILES_${target}}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    set(QUORVAN_MOC_FILES_${target} "${digest}" CACHE INTERNAL "")
  endif()
endfunction()
