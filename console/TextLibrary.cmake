# The Qt-free text layer: value formatter, line transcript and terminal session.
add_library(calcorella_text STATIC
  DecimalDigits.cpp
  ValueFormat.cpp
  ValueToDisplay.cpp
  LineTranscript.cpp
  Utf8.cpp
  TerminalSession.cpp
  TerminalIo.cpp
  CliOptions.cpp
  LocaleSeparators.cpp
)
add_library(Calcorella::Text ALIAS calcorella_text)
target_include_directories(calcorella_text PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(calcorella_text PUBLIC calcorella_engine)
