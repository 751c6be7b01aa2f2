option(QUIZDOWN_WERROR "Treat warnings as errors (the test script builds so)" OFF)

function(quizdown_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion -Wno-unused-parameter)
  # g++ 12 reports overlapping copies inside its own inlined string concatenation ("text" + std::string)
  # at -O2; the warning is about the library's code, not ours, and later compilers no longer give it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(QUIZDOWN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
