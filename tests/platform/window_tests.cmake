include(${PROJECT_SOURCE_DIR}/tests/support/support.cmake)

# The window-system layer against a small art set of its own.
qt_add_resources(PLATFORM_TEST_ART ${CMAKE_CURRENT_SOURCE_DIR}/testart.qrc)
kelvora_add_test(platform_window_tests
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/surface_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/window_paint_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/window_mouse_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/window_lifetime_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/uithread_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/messagebox_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/dialog_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/firstframe_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/prefetch_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/resources_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/termination_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/usersettings_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/physicalkey_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/zoom_test.cpp
        ${PLATFORM_TEST_ART}
    LIBS kelvora_platform kelvora_gui_test_main)
kelvora_headers(platform_window_tests tests/platform pixel_rows.h scripted_window.h)

# The game's own art, embedded by kelvora_res.
kelvora_add_test(platform_art_tests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/art_test.cpp
    LIBS kelvora_platform kelvora_res kelvora_gui_test_main)
