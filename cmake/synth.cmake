# The music composer: a library, and the program that writes the shipped
# tracks (cmake/content.cmake).
# The composer and its measures are a library: the music test renders the
# layers of each track and measures the shipped files with the same code.
file(GLOB SYNTH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/synth/*.cpp)
list(REMOVE_ITEM SYNTH_SOURCES ${CMAKE_SOURCE_DIR}/tools/synth/main.cpp)
add_library(lumenfold_synth STATIC ${SYNTH_SOURCES})
target_include_directories(lumenfold_synth PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(lumenfold_synth PUBLIC lumenfold_audiogen)
add_executable(lumenfold-synth tools/synth/main.cpp)
target_link_libraries(lumenfold-synth PRIVATE lumenfold_synth)

