# Compiles every file under a content folder into a static library, one generated source per file,
# plus an index that the engine's content store reads (platform/content_store.h).
set(QUIZDOWN_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake)

function(quizdown_embed_content target content_dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${content_dir} ${content_dir}/*)
  list(FILTER files EXCLUDE REGEX "(^|/)(README\\.md|\\.gitkeep)$")
  list(SORT files)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  set(sources)
  set(decls "")
  set(entries "")
  set(i 0)
  foreach(rel ${files})
    set(src ${out_dir}/file_${i}.cpp)
    add_custom_command(OUTPUT ${src}
      COMMAND ${CMAKE_COMMAND} -DIN=${content_dir}/${rel} -DOUT=${src} -DSYMBOL=quizdown_embedded_${i}
              -P ${QUIZDOWN_EMBED_SCRIPT}
      DEPENDS ${content_dir}/${rel} ${QUIZDOWN_EMBED_SCRIPT}
      COMMENT "Embedding content/${rel}" VERBATIM)
    list(APPEND sources ${src})
    string(APPEND decls "extern const unsigned char quizdown_embedded_${i}[];\nextern const unsigned long quizdown_embedded_${i}_size;\n")
    string(APPEND entries "  {\"${rel}\", quizdown_embedded_${i}, quizdown_embedded_${i}_size},\n")
    math(EXPR i "${i} + 1")
  endforeach()
  set(index ${out_dir}/index.cpp)
  file(CONFIGURE OUTPUT ${index} CONTENT
"// Generated: the list of embedded content files.\n#include \"platform/embedded_content.h\"\n${decls}\nnamespace platform {\nconst EmbeddedFile kEmbeddedFiles[] = {\n${entries}  {nullptr, nullptr, 0}\n};\n}\n")
  add_library(${target} STATIC ${index} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
endfunction()
