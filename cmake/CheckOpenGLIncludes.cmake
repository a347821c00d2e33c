# Fails when a file above the engine includes an OpenGL header, or a public header of the platform or
# the engine does (which would hand OpenGL to every includer). Run with -DSOURCE_DIR=<project root>.
set(gl_include "#[ \t]*include[ \t]*[<\"](GL/|SDL_opengl|SDL2/SDL_opengl)")
set(offenders "")

file(GLOB_RECURSE above
     ${SOURCE_DIR}/gui/*.h ${SOURCE_DIR}/gui/*.cpp
     ${SOURCE_DIR}/framework/*.h ${SOURCE_DIR}/framework/*.cpp
     ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp)
file(GLOB_RECURSE public_headers ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/engine/*.h)

foreach(file IN LISTS above public_headers)
  file(STRINGS ${file} hits REGEX "${gl_include}")
  if(hits)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    list(APPEND offenders ${name})
  endif()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "OpenGL is included outside the files that draw:\n  ${listed}")
endif()
