# Header-only and system dependencies, all from Debian's packages.
add_library(quizdown_deps INTERFACE)

if(QUIZDOWN_WEB)
  # emcc does not search /usr/include; hand it a folder of links to the header-only libraries only,
  # so no host system header can leak into the web build.
  set(WEB_INCLUDE ${CMAKE_BINARY_DIR}/web_include)
  file(MAKE_DIRECTORY ${WEB_INCLUDE})
  foreach(dir glm nlohmann stb)
    if(NOT EXISTS ${WEB_INCLUDE}/${dir})
      file(CREATE_LINK /usr/include/${dir} ${WEB_INCLUDE}/${dir} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(quizdown_deps SYSTEM INTERFACE ${WEB_INCLUDE})
  # Exceptions stay off in the browser: nothing may throw, JSON is parsed without throwing.
  target_compile_definitions(quizdown_deps INTERFACE JSON_NOEXCEPTION GLM_FORCE_SILENT_WARNINGS)
  # Its library only has the pre-standard coroutine header (see platform/coroutine_compat.h).
  target_compile_options(quizdown_deps INTERFACE -Wno-deprecated-experimental-coroutine)
else()
  find_package(glm REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(CLI11 REQUIRED)
  target_link_libraries(quizdown_deps INTERFACE glm::glm nlohmann_json::nlohmann_json)
endif()
target_compile_definitions(quizdown_deps INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
