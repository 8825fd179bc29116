# vorbane_warnings()
# The warning set of the whole tree, for every target of the calling folder and those
# below it; called once, before the first add_subdirectory. VORBANE_WERROR turns each
# warning into an error so that none slips into the tree unseen.
function(vorbane_warnings)
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang's -Wconversion also warns on every signed/unsigned mix; GCC's does not.
    add_compile_options(-Wno-sign-conversion)
  endif()
  if(VORBANE_WERROR)
    add_compile_options(-Werror)
  endif()
endfunction()

# What every test program shares, made once per build tree: the Qt main, the scripted
# dialogs of the window tests and, in the sanitizer build, the sanitizers' default options.
function(_vorbane_test_support)
  if(TARGET vorbane_qt_test_main)
    return()
  endif()
  add_library(vorbane_qt_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
  target_link_libraries(vorbane_qt_test_main PRIVATE platform_gui GTest::gtest)
  add_library(vorbane_gui_test_support STATIC ${PROJECT_SOURCE_DIR}/tests/support/ScriptedDialogs.cpp
                                              ${PROJECT_SOURCE_DIR}/tests/support/ScriptedDialogs.h)
  target_link_libraries(vorbane_gui_test_support PUBLIC platform_gui)
  if(VORBANE_SANITIZE)
    add_library(vorbane_sanitizer_defaults OBJECT
                ${PROJECT_SOURCE_DIR}/tests/support/SanitizerDefaults.cpp)
    target_compile_definitions(vorbane_sanitizer_defaults PRIVATE
      VORBANE_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tools/lsan.supp")
  endif()
endfunction()

# vorbane_test(NAME <name> DIR <dir> LIBS <libs...> [QT_MAIN])
# One GoogleTest executable from every *.cpp in DIR, each case registered with CTest.
# QT_MAIN: a main that creates the application object first (widget tests).
function(vorbane_test)
  cmake_parse_arguments(T "QT_MAIN" "NAME;DIR" "LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT _src)
    message(FATAL_ERROR "${T_DIR}: no test sources")
  endif()
  _vorbane_test_support()
  add_executable(${T_NAME} ${_src})
  if(T_QT_MAIN)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vorbane_qt_test_main vorbane_gui_test_support
                          platform_gui Qt6::Test GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  if(VORBANE_SANITIZE)
    target_link_libraries(${T_NAME} PRIVATE vorbane_sanitizer_defaults)
  endif()
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${T_NAME} PRIVATE
    VORBANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VORBANE_OUT_DIR="${VORBANE_OUT}")
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # NO_PRETTY_VALUES: a parameter's printed bytes in every name would widen CTest's
  # name column for the whole run.
  gtest_discover_tests(${T_NAME} NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# vorbane_smoke(NAME <name> PROGRAM <target> CAPTION <caption> [ARGS ...] [WORKDIR dir]
#               [BEFORE_SHOT "<shell command>"])
# Starts a built GUI program on a virtual X display, waits for its window and keeps a
# screenshot. BEFORE_SHOT runs with DISPLAY and WINDOW_ID set, before the shot.
function(vorbane_smoke)
  cmake_parse_arguments(S "" "NAME;PROGRAM;CAPTION;WORKDIR;BEFORE_SHOT" "ARGS" ${ARGN})
  if(NOT S_WORKDIR)
    set(S_WORKDIR ${VORBANE_OUT})
  endif()
  set(_hook)
  if(S_BEFORE_SHOT)
    set(_hook --before-shot "${S_BEFORE_SHOT}")
  endif()
  add_test(NAME smoke.${S_NAME}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/xvfb-screenshot.sh
            --caption "${S_CAPTION}" --out ${CMAKE_BINARY_DIR}/artefacts/${S_NAME}.png
            --cwd ${S_WORKDIR} ${_hook} -- $<TARGET_FILE:${S_PROGRAM}> ${S_ARGS})
  set_tests_properties(smoke.${S_NAME} PROPERTIES TIMEOUT 120 LABELS smoke)
endfunction()

# vorbane_test_dirs(PREFIX <p> DIR <dir> LIBS <libs...> GUI_LIBS <libs...>)
# One test executable per sub-folder of DIR (p_<folder>_tests); the folders of windows
# (gui/, forms/) get the application-object main and GUI_LIBS as well.
function(vorbane_test_dirs)
  cmake_parse_arguments(D "" "PREFIX;DIR" "LIBS;GUI_LIBS" ${ARGN})
  file(GLOB _subs LIST_DIRECTORIES true ${D_DIR}/*)
  foreach(sub ${_subs})
    get_filename_component(n ${sub} NAME)
    # smoke/ and fixtures/ hold programs and data of their own, not test cases.
    if(IS_DIRECTORY ${sub} AND NOT n MATCHES "^(smoke|fixtures)$")
      if(n MATCHES "^(gui|forms)$")
        vorbane_test(NAME ${D_PREFIX}_${n}_tests DIR ${sub} LIBS ${D_LIBS} ${D_GUI_LIBS} QT_MAIN)
      else()
        vorbane_test(NAME ${D_PREFIX}_${n}_tests DIR ${sub} LIBS ${D_LIBS})
      endif()
    endif()
  endforeach()
endfunction()
