# The settings store's key and file format: Qt Core only, so that a fuzz target can read files
# through it without a window.
add_library(calcorella_settings STATIC
  SettingsKey.cpp
  SettingsFile.cpp
  SettingsStore.cpp)
target_include_directories(calcorella_settings PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(calcorella_settings PUBLIC Qt6::Core)

# The main window: console, key and mouse handling, status bar, menus, start-up and settings.
add_library(calcorella_window STATIC
  MainUnit.cpp
  MainMenus.cpp
  ConsoleMemo.cpp
  ConsoleKeys.cpp
  ConsoleEnter.cpp
  ConsoleMouse.cpp
  ConsoleLines.cpp
  ConsoleSelection.cpp
  ConsoleLook.cpp
  DeferredIconStyle.cpp
  OneLevelUndo.cpp
  VirtualKeys.cpp
  KeySymbols.cpp
  StatusPanels.cpp
  StartupSettings.cpp
  StoredSettings.cpp
  FontStyleMask.cpp
  EditCommands.cpp
  InsertSymbol.cpp
  FileCommands.cpp
  OptionsCommands.cpp
  HelpCommands.cpp)
target_include_directories(calcorella_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(calcorella_window PUBLIC calcorella_text calcorella_dialogs calcorella_settings
                                               Qt6::Widgets)
