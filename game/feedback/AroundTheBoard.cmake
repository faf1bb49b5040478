target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoneyParticleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundController.cpp
)
