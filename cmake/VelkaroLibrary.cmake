# vk_library(NAME [DEPS targets...] [TEST_DEPS targets...] [RESOURCES qrc...] [TEST_SUPPORT target])
# TEST_SUPPORT names the test main library (default testsupport; testsupport_widgets for Qt Widgets).
# One library per folder: every *.cpp of the folder except *_test.cpp and main.cpp
# goes into the library; every *_test.cpp goes into one test binary NAME_tests.
function(vk_library name)
  cmake_parse_arguments(ARG "" "TEST_SUPPORT" "DEPS;TEST_DEPS;RESOURCES" ${ARGN})
  if(NOT ARG_TEST_SUPPORT)
    set(ARG_TEST_SUPPORT testsupport)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources} ${headers} ${ARG_RESOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(VELKARO_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock ${ARG_TEST_SUPPORT})
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      # A parameter's printed value in the name would pad every result line to hundreds of characters.
      NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "VELKARO_TESTDATA=${PROJECT_SOURCE_DIR}/testdata" ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen")
  endif()
endfunction()

# A fuzz target: SOURCE defines LLVMFuzzerTestOneInput. In the fuzzing build (VELKARO_FUZZ, AFL++'s compiler
# wrappers) AFL++ feeds it in persistent mode; otherwise it replays the seed corpus in CORPUS as the test
# TEST.ReplaysSeedCorpus.
function(vk_fuzz_target name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS;TEST" "DEPS" ${ARGN})
  if(VELKARO_FUZZ)
    set(driver ${PROJECT_SOURCE_DIR}/testsupport/fuzz_afl_main.cpp)
  else()
    set(driver ${PROJECT_SOURCE_DIR}/testsupport/fuzz_replay_main.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCE} ${driver})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Gui)
  if(VELKARO_TESTS AND NOT VELKARO_FUZZ)
    add_test(NAME ${ARG_TEST}.ReplaysSeedCorpus COMMAND ${name} ${ARG_CORPUS})
    set_tests_properties(${ARG_TEST}.ReplaysSeedCorpus PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# vk_folder_resources(TARGET PREFIX): compiles the calling folder's resources/ folder into TARGET's Qt
# resources under PREFIX, when it has one.
function(vk_folder_resources target prefix)
  file(GLOB_RECURSE folder_resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/*)
  if(folder_resources)
    qt_add_resources(${target} "${target}_resources" PREFIX "${prefix}"
                     BASE ${CMAKE_CURRENT_SOURCE_DIR}/resources FILES ${folder_resources})
  endif()
endfunction()

# vk_screen_family(FAMILY [PART part] [DEPS targets...] [TEST_DEPS targets...])
# The screens of Velkaro/scenes/FAMILY as the library velkaro_scenes_FAMILY: it links the layers every
# screen stands on (never another family: the layering check refuses that), compiles the folder's
# resources/ folder in under :/velkaro/scenes/FAMILY, and is linked into the app. A family too big for
# one folder splits into parts, Velkaro/scenes/FAMILY/PART, each the library velkaro_scenes_FAMILY_PART
# with its pictures under :/velkaro/scenes/FAMILY/PART; parts of one family may link each other.
function(vk_screen_family family)
  cmake_parse_arguments(ARG "" "PART" "DEPS;TEST_DEPS" ${ARGN})
  set(name velkaro_scenes_${family})
  set(prefix "/velkaro/scenes/${family}")
  if(ARG_PART)
    set(name ${name}_${ARG_PART})
    set(prefix "${prefix}/${ARG_PART}")
  endif()
  vk_library(${name}
             DEPS velkaro_scene_kit velkaro_chrome velkaro_keyboard_typing velkaro_keyboard velkaro_keyboard_emoji
                  velkaro_uikit velkaro_engine velkaro_cues velkaro_model platform_ui platform_foundation Qt6::Gui
                  ${ARG_DEPS}
             TEST_DEPS ${ARG_TEST_DEPS})
  vk_folder_resources(${name} "${prefix}")
  set_property(GLOBAL APPEND PROPERTY VELKARO_SCREEN_FAMILIES ${name})
endfunction()
