target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AroundTheBoardComponents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropdownController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropdownHaptic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropdownSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExampleUpgrade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelEndRewards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpgradeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpgradeUI.cpp
)
