# The shipped content, made at build time into this build tree's content
# folder (LUMENFOLD_CONTENT_DIR, <build>/share/lumenfold by default):
#   levels/<chapter>/<n>.lua  ->  chapters/<chapter>/<n>.dat   (lumenfold-level build)
#   levels/<chapter>/<n>.route -> routes/<chapter>/<n>.route   (the game's "show me")
#   tools/synth               ->  ogg/0.ogg .. 37.ogg, wav/1.wav

# Music and the interface sound, by the composer (cmake/synth.cmake).
set(AUDIO_OUTPUTS ${LUMENFOLD_CONTENT_DIR}/wav/1.wav)
foreach(track RANGE 0 37)
  list(APPEND AUDIO_OUTPUTS ${LUMENFOLD_CONTENT_DIR}/ogg/${track}.ogg)
endforeach()
add_custom_command(OUTPUT ${AUDIO_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMENFOLD_CONTENT_DIR}/ogg ${LUMENFOLD_CONTENT_DIR}/wav
  COMMAND lumenfold-synth ${LUMENFOLD_CONTENT_DIR}
  DEPENDS lumenfold-synth
  COMMENT "Composing the music and the interface sound"
  VERBATIM)
add_custom_target(music ALL DEPENDS ${AUDIO_OUTPUTS})

# Levels: one source per level, numbered from 0 in each chapter folder. A
# chapter.lua beside them holds what the chapter's levels share.
if(TARGET lumenfold-level)
  file(GLOB LEVEL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/*/*.lua)
  set(LEVEL_OUTPUTS)
  set(ROUTE_OUTPUTS)
  foreach(src ${LEVEL_SOURCES})
    get_filename_component(number ${src} NAME_WE)
    if(NOT number MATCHES "^[0-9]+$")
      continue()
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    get_filename_component(chapter ${dir} NAME)
    set(out ${LUMENFOLD_CONTENT_DIR}/chapters/${chapter}/${number}.dat)
    set(deps ${src} lumenfold-level)
    if(EXISTS ${CMAKE_SOURCE_DIR}/levels/common.lua)
      list(APPEND deps ${CMAKE_SOURCE_DIR}/levels/common.lua)
    endif()
    if(EXISTS ${dir}/chapter.lua)
      list(APPEND deps ${dir}/chapter.lua)
    endif()
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMENFOLD_CONTENT_DIR}/chapters/${chapter}
      COMMAND lumenfold-level build ${src} ${out}
      DEPENDS ${deps}
      VERBATIM)
    list(APPEND LEVEL_OUTPUTS ${out})
    # The level's route goes with it, for the game to show how it is won.
    set(route ${dir}/${number}.route)
    if(EXISTS ${route})
      set(routeout ${LUMENFOLD_CONTENT_DIR}/routes/${chapter}/${number}.route)
      add_custom_command(OUTPUT ${routeout}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMENFOLD_CONTENT_DIR}/routes/${chapter}
        COMMAND ${CMAKE_COMMAND} -E copy ${route} ${routeout}
        DEPENDS ${route}
        VERBATIM)
      list(APPEND ROUTE_OUTPUTS ${routeout})
    endif()
  endforeach()
  add_custom_target(levels ALL DEPENDS ${LEVEL_OUTPUTS} ${ROUTE_OUTPUTS})

  # Pictures of every shipped level's start view, for review (not part of ALL):
  #   xvfb-run -a cmake --build <build dir> --target level-renders
  # writes <build dir>/level-renders/<chapter>-<n>.png.
  set(RENDER_DIR ${CMAKE_BINARY_DIR}/level-renders)
  set(RENDER_COMMANDS COMMAND ${CMAKE_COMMAND} -E make_directory ${RENDER_DIR})
  foreach(out ${LEVEL_OUTPUTS})
    get_filename_component(number ${out} NAME_WE)
    get_filename_component(dir ${out} DIRECTORY)
    get_filename_component(chapter ${dir} NAME)
    list(APPEND RENDER_COMMANDS
      COMMAND lumenfold-level render ${out} ${RENDER_DIR}/${chapter}-${number}.png --size 640x480)
  endforeach()
  add_custom_target(level-renders ${RENDER_COMMANDS}
    DEPENDS levels
    COMMENT "Drawing the start view of every shipped level into ${RENDER_DIR}"
    VERBATIM)
endif()
