# The content the web game embeds: everything the browser downloads, so what it never draws stays out.
# The countries' large flags are only checked, never drawn (the menu, nameplates and flags on the
# runners' backs use the small ones), so they and the countries' references to them are left out; the
# showcase scene's two large flags stay. Each file is copied with configure_file, so a change to one
# configures the build again.
function(quizdown_stage_web_content source staged)
  set(kept_large_flags ca.png jp.png)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
  file(REMOVE_RECURSE ${staged})
  foreach(rel ${files})
    if(rel MATCHES "^countries/flags/large/(.*)$")
      list(FIND kept_large_flags ${CMAKE_MATCH_1} kept)
      if(kept LESS 0)
        continue()
      endif()
    endif()
    if(rel STREQUAL "countries/countries.json")
      configure_file(${source}/${rel} ${staged}/${rel}.source COPYONLY)
      file(READ ${staged}/${rel}.source text)
      string(REGEX REPLACE ",[ \t\r\n]*\"flagLarge\":[ \t]*\"[^\"]*\"" "" text "${text}")
      file(WRITE ${staged}/${rel} "${text}")
      file(REMOVE ${staged}/${rel}.source)
    else()
      configure_file(${source}/${rel} ${staged}/${rel} COPYONLY)
    endif()
  endforeach()
endfunction()
