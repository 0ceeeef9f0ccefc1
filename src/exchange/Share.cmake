# The season shared: JSON, a web page and pictures of the screens. Libraries of their own
# beside the readers and writers of this folder, so each keeps its own build lines.

# Core: what is shared and how it is written (JSON, the page's HTML, the screens drawn on any
# canvas), and the checked write through a temporary file. QtCore only.
scorewell_library(share_core
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/AtomicFile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SeasonShare.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SeasonJson.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SeasonWebPage.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScreenPicture.cpp
    LIBS results_core editor_core plots_core Qt6::Core)

if(NOT SCOREWELL_CORE_ONLY)
    # The pictures: the screen canvas for PNG (its file written over zlib, for speed), the SVG
    # canvas for SVG and the page's plots.
    find_package(ZLIB REQUIRED)
    find_package(Threads REQUIRED)
    scorewell_library(share_pictures
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/SharePictures.cpp ${CMAKE_CURRENT_LIST_DIR}/PngBytes.cpp
        LIBS share_core draw_qt draw_svg Qt6::Gui ZLIB::ZLIB Threads::Threads)
endif()
