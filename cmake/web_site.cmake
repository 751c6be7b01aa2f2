# cmake -DSOURCE=web -DSITE=build/web/site -P web_site.cmake
# Lays out the web game next to the linked quizdown.js and quizdown.wasm: the page, its script, the
# manifest, the icons and the offline worker, with the build's id and the module's size filled in; writes a
# gzip copy of each file for servers that send them, and prints what a first visit downloads: each file
# the page and its offline worker fetch, once (they ask for the same names; see sw.js).
set(budget 1000000)  # bytes, gzip: the whole first visit

file(GLOB icons RELATIVE ${SOURCE} ${SOURCE}/icons/*.png)
foreach(file page.js manifest.webmanifest ${icons})
  configure_file(${SOURCE}/${file} ${SITE}/${file} COPYONLY)
endforeach()

# What the page fetches, and so what the offline copy keeps; the other icons are for an installed game.
set(files index.html page.js quizdown.js quizdown.wasm manifest.webmanifest icons/icon-192.png)
set(ids "")
foreach(file quizdown.js quizdown.wasm page.js manifest.webmanifest ${icons} ../index.html)
  if(file STREQUAL "../index.html")
    file(MD5 ${SOURCE}/index.html id)
  else()
    file(MD5 ${SITE}/${file} id)
  endif()
  string(APPEND ids ${id})
endforeach()
string(MD5 build_id "${ids}")
string(SUBSTRING ${build_id} 0 12 build_id)
file(SIZE ${SITE}/quizdown.wasm wasm_bytes)

file(READ ${SOURCE}/index.html page)
string(REPLACE "@WASM_BYTES@" "${wasm_bytes}" page "${page}")
string(REPLACE "@BUILD_ID@" "${build_id}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

set(cached "PAGE")
foreach(file ${files})
  if(NOT file STREQUAL "index.html")  # the page is one entry, whichever name it was asked by
    string(APPEND cached ", '${file}?v=${build_id}'")
  endif()
endforeach()
file(READ ${SOURCE}/sw.js worker)
string(REPLACE "@BUILD_ID@" "${build_id}" worker "${worker}")
string(REPLACE "@FILES@" "${cached}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")

set(installed_only ${icons})
list(REMOVE_ITEM installed_only ${files})
set(total_raw 0)
set(total_gzip 0)
set(lines "")
foreach(file ${files} sw.js ${installed_only})
  file(ARCHIVE_CREATE OUTPUT ${SITE}/${file}.gz PATHS ${SITE}/${file} FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
  file(SIZE ${SITE}/${file} raw)
  file(SIZE ${SITE}/${file}.gz gzip)
  # Pictures are compressed already: a server sends them as they are when that is smaller.
  if(gzip GREATER raw)
    set(gzip ${raw})
    file(REMOVE ${SITE}/${file}.gz)
  endif()
  list(FIND installed_only ${file} installed_index)
  if(installed_index LESS 0)
    math(EXPR total_raw "${total_raw} + ${raw}")
    math(EXPR total_gzip "${total_gzip} + ${gzip}")
    string(APPEND lines "  ${file}: ${raw} bytes, ${gzip} gzip\n")
  endif()
endforeach()
math(EXPR headroom "${budget} - ${total_gzip}")
if(headroom LESS 0)
  set(verdict "OVER the budget of ${budget}")
else()
  set(verdict "within the budget of ${budget}, ${headroom} to spare")
endif()
message("web download (build ${build_id}) in ${SITE}:\n${lines}  a first visit: ${total_raw} bytes, ${total_gzip} gzip, ${verdict}")
