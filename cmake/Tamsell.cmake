# Two precompiled-header sets: the widget-free libraries (data, tariffs, print
# writers, report engine) never see Qt Widgets; screens and tests do. Each holds the
# headers most sources include, not whole Qt modules: every compile loads its set, and a
# whole module's set (300 MB) costs a small source more than it saves.
set(TAMSELL_PCH_CORE
    <QString> <QStringList> <QList> <QHash> <QMap> <QSet> <QVariant> <QVariantList> <QByteArray>
    <QDate> <QDateTime> <QTime> <QLocale> <QRegularExpression> <QFile> <QDir> <QFileInfo>
    <QObject> <QCoreApplication> <QSqlDatabase> <QSqlQuery> <QSqlRecord> <QSqlError> <QImage>
    <QPainter> <vector> <string> <optional> <memory> <functional> <algorithm>)
set(TAMSELL_PCH_GUI ${TAMSELL_PCH_CORE}
    <QWidget> <QApplication> <QLineEdit> <QPushButton> <QComboBox> <QLabel> <QDateEdit>
    <QKeyEvent> <QEvent> <QTimer> <QPointer> <QGridLayout> <QHBoxLayout> <QVBoxLayout>
    <QGroupBox> <QRadioButton> <QCheckBox> <QListWidget> <QTableWidget> <QHeaderView>
    <QTableView> <QDialog> <QFrame> <QScrollArea>)
function(tamsell_pch_targets)
  add_library(tamsell_pch_core STATIC ${PROJECT_SOURCE_DIR}/src/pch.cpp)
  target_link_libraries(tamsell_pch_core PUBLIC Qt6::Core Qt6::Gui Qt6::Sql)
  target_precompile_headers(tamsell_pch_core PRIVATE ${TAMSELL_PCH_CORE})
  add_library(tamsell_pch_gui STATIC ${PROJECT_SOURCE_DIR}/src/pch.cpp)
  target_link_libraries(tamsell_pch_gui PUBLIC Qt6::Core Qt6::Gui Qt6::Sql Qt6::Widgets
                        Qt6::PrintSupport Qt6::SerialPort)
  target_precompile_headers(tamsell_pch_gui PRIVATE ${TAMSELL_PCH_GUI})
endfunction()

# CI's unity build (scripts/build.sh, TAMSELL_UNITY=ON) compiles a library's sources several
# to one compile, in the order of their paths: a file-local name (anonymous namespace,
# static) defined again, or a call made ambiguous by another file's helper, breaks it. The
# sources below clash so with an earlier one of their library and compile on their own
# (paths from the checkout's top); a new clash is mended by a file-local name that says
# what it is, or by a line there. A helper of one file can also be chosen silently by a
# call in a later one (a better match for its arguments): in a library the tests see the
# changed behaviour; in test code such a choice could weaken a check unseen, so the test
# code's sources are grouped by what they declare and look up (tamsell_test_unity below).
option(TAMSELL_UNITY "Unity build of the libraries (CI)" OFF)
set(TAMSELL_UNITY_BATCH 32 CACHE STRING "Sources a compile in the unity build")
include(${CMAKE_CURRENT_LIST_DIR}/unity-alone.cmake)
# A library's sources in compiles of TAMSELL_UNITY_BATCH in the order of their paths; the
# sources of that list share compiles only with each other, as cmake/unity-names.awk
# groups them (the test code's rules, tamsell_test_unity), or compile on their own.
function(tamsell_library_unity target)
  get_target_property(_srcs ${target} SOURCES)
  list(FILTER _srcs INCLUDE REGEX "\\.cpp$")
  set(_alone)
  set(_n 0)
  foreach(_s ${_srcs})
    file(RELATIVE_PATH _r ${PROJECT_SOURCE_DIR} ${_s})
    if(_r IN_LIST TAMSELL_UNITY_ALONE)
      list(APPEND _alone ${_s})
    else()
      math(EXPR _batch "${_n} / ${TAMSELL_UNITY_BATCH}")
      math(EXPR _n "${_n} + 1")
      set_source_files_properties(${_s} PROPERTIES UNITY_GROUP ${target}_${_batch})
    endif()
  endforeach()
  if(_alone)
    _tamsell_unity_groups(${target} _alone "${_alone}")
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# One library per source folder: every .cpp below the folder is part of it, so
# adding a file needs no change here. KIND core = widget-free, gui = screens. A folder
# split in two libraries names the files of one with ONLY and leaves them out of the
# other with EXCLUDE (regular expressions on the path).
function(tamsell_library name)
  cmake_parse_arguments(ARG "" "KIND" "LINK;EXCLUDE;ONLY" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(_ex ${ARG_EXCLUDE})
    list(FILTER _srcs EXCLUDE REGEX "${_ex}")
  endforeach()
  foreach(_only ${ARG_ONLY})
    list(FILTER _srcs INCLUDE REGEX "${_only}")
  endforeach()
  if(NOT ARG_KIND)
    set(ARG_KIND gui)
  endif()
  add_library(${name} STATIC ${_srcs})
  if(TAMSELL_UNITY)
    tamsell_library_unity(${name})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC tamsell_pch_${ARG_KIND} ${ARG_LINK})
  # Aggregates are filled by naming the fields a caller sets (the rest keep their
  # defaults), so a partly named initializer is no warning.
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  target_precompile_headers(${name} REUSE_FROM tamsell_pch_${ARG_KIND})
  if(ARG_KIND STREQUAL "core")
    set_property(GLOBAL APPEND PROPERTY TAMSELL_CORE_LIBRARIES ${name})
  endif()
  set(_headers ${_srcs})
  list(FILTER _headers INCLUDE REGEX "\\.h$")
  set_property(GLOBAL APPEND PROPERTY TAMSELL_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY TAMSELL_HEADERS_${name} ${_headers})
  set_property(GLOBAL PROPERTY TAMSELL_FILES_${name} ${_srcs})
endfunction()

# Every header compiles on its own: one generated source per header that includes it
# alone, compiled with its library's include paths and definitions, parsed for its syntax
# only. Target `check-headers`, outside the default build; CI builds it.
# Most of a check's time is parsing the Qt headers a header reaches. A header whose own
# includes reach all of one set below (through its project includes, read from the text)
# is parsed after that set's precompiled header: the Qt and standard headers it would
# have included anyway, and nothing else, so a missing include is still found; the
# first set whose every header it reaches is used, a header that reaches none is
# parsed alone.
set(TAMSELL_CHECK_SETS
    "field:QString QWidget QLineEdit QKeyEvent QSqlDatabase QDate QList optional functional"
    "dialogdata:QString QDialog QSqlDatabase QList optional functional"
    "dialog:QString QDialog"
    "widget:QString QWidget"
    "data:QString QSqlDatabase QDate QList optional functional"
    "sql:QString QSqlDatabase optional"
    "list:QString QList functional"
    "string:QString")

# The <...> headers FILE reaches through its own and its project headers' include lines
# (quoted includes looked up beside the including file, then in src/), into OUT.
function(_tamsell_reached file out)
  get_property(_done GLOBAL PROPERTY "TAMSELL_REACHED_${file}" SET)
  if(_done)
    get_property(_r GLOBAL PROPERTY "TAMSELL_REACHED_${file}")
    set(${out} "${_r}" PARENT_SCOPE)
    return()
  endif()
  # a header that includes itself back through another one adds nothing on the way round
  set_property(GLOBAL PROPERTY "TAMSELL_REACHED_${file}" "")
  set(_r)
  get_filename_component(_dir ${file} DIRECTORY)
  file(STRINGS ${file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(_l ${_lines})
    if(_l MATCHES "include[ \t]*<([^>]+)>")
      list(APPEND _r "${CMAKE_MATCH_1}")
    elseif(_l MATCHES "include[ \t]*\"([^\"]+)\"")
      set(_name "${CMAKE_MATCH_1}")
      set(_found)
      foreach(_base ${_dir} ${PROJECT_SOURCE_DIR}/src)
        if(EXISTS ${_base}/${_name})
          get_filename_component(_found ${_base}/${_name} ABSOLUTE)
          break()
        endif()
      endforeach()
      if(_found)
        _tamsell_reached(${_found} _sub)
        list(APPEND _r ${_sub})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _r)
  set_property(GLOBAL PROPERTY "TAMSELL_REACHED_${file}" "${_r}")
  set(${out} "${_r}" PARENT_SCOPE)
endfunction()

# The project header FILE includes before anything but comments and "#pragma once"
# (looked up beside it, then in src/), into OUT; empty when its first line is another.
function(_tamsell_first_include file out)
  set(${out} "" PARENT_SCOPE)
  get_filename_component(_dir ${file} DIRECTORY)
  file(STRINGS ${file} _lines)
  foreach(_l ${_lines})
    if(_l MATCHES "^[ \t]*$" OR _l MATCHES "^[ \t]*//" OR _l MATCHES "^[ \t]*#[ \t]*pragma[ \t]+once[ \t]*$")
      continue()
    endif()
    if(_l MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"[ \t]*$")
      foreach(_base ${_dir} ${PROJECT_SOURCE_DIR}/src)
        if(EXISTS ${_base}/${CMAKE_MATCH_1})
          get_filename_component(_found ${_base}/${CMAKE_MATCH_1} ABSOLUTE)
          set(${out} ${_found} PARENT_SCOPE)
          break()
        endif()
      endforeach()
    endif()
    return()
  endforeach()
endfunction()

function(tamsell_check_headers)
  add_custom_target(check-headers)
  get_property(_libs GLOBAL PROPERTY TAMSELL_LIBRARIES)
  set(_made)
  foreach(_lib ${_libs})
    get_property(_headers GLOBAL PROPERTY TAMSELL_HEADERS_${_lib})
    if(NOT _headers)
      continue()
    endif()
    set(_groups)
    foreach(_h ${_headers})
      _tamsell_reached(${_h} _reached)
      set(_group alone)
      foreach(_set ${TAMSELL_CHECK_SETS})
        string(REGEX MATCH "^[a-z]+" _name "${_set}")
        string(REGEX REPLACE "^[a-z]+:" "" _list "${_set}")
        separate_arguments(_list)
        set(_all TRUE)
        foreach(_x ${_list})
          if(NOT _x IN_LIST _reached)
            set(_all FALSE)
            break()
          endif()
        endforeach()
        if(_all)
          set(_group ${_name})
          set(_list_${_name} ${_list})
          break()
        endif()
      endforeach()
      set(_group_${_h} ${_group})
    endforeach()
    # A header that another header of its library and set includes first (nothing but
    # comments and "#pragma once" before that line) is parsed on its own in that one's
    # check: right after the same precompiled header, before anything else. It is not
    # parsed a second time in a check of its own (the first one of such a chain of first
    # includes checks them all).
    foreach(_h ${_headers})
      _tamsell_first_include(${_h} _first)
      if(_first AND _first IN_LIST _headers AND "${_group_${_first}}" STREQUAL "${_group_${_h}}")
        set(_coveredby_${_first} ${_h})
      endif()
    endforeach()
    foreach(_h ${_headers})
      set(_seen ${_h})
      set(_by ${_coveredby_${_h}})
      while(_by AND NOT _by IN_LIST _seen)
        list(APPEND _seen ${_by})
        set(_by ${_coveredby_${_by}})
      endwhile()
      # (a header is covered only by a chain that ends at a header checked on its own)
      if(DEFINED _coveredby_${_h} AND NOT _by)
        continue()
      endif()
      file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/src ${_h})
      string(REGEX REPLACE "[/.]" "_" _stem "${_rel}")
      set(_cpp ${PROJECT_BINARY_DIR}/header_check/${_stem}.cpp)
      file(CONFIGURE OUTPUT ${_cpp} CONTENT "#include \"${_rel}\"\n")
      set(_group ${_group_${_h}})
      list(APPEND _groups ${_group})
      list(APPEND _gen_${_group} ${_cpp})
    endforeach()
    foreach(_h ${_headers})
      unset(_coveredby_${_h})
    endforeach()
    list(REMOVE_DUPLICATES _groups)
    foreach(_group ${_groups})
      set(_t ${_lib}_headers_${_group})
      add_library(${_t} OBJECT EXCLUDE_FROM_ALL ${_gen_${_group}})
      set_target_properties(${_t} PROPERTIES AUTOMOC OFF
                            CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/syntax-only.sh)
      target_link_libraries(${_t} PRIVATE ${_lib})
      if(NOT _group STREQUAL "alone")
        # one precompiled header a set, built normally (the launcher passes a precompiled
        # header's compile through): a set of widget-free headers, as the widget-free
        # libraries build them, for both kinds of library (the widget modules' definitions
        # of the others change nothing in it: the compiler takes it, -Winvalid-pch); a set
        # that holds a widget header, as the screens build it
        set(_incs)
        set(_pchkind core)
        foreach(_x ${_list_${_group}})
          list(APPEND _incs <${_x}>)
          if(NOT "<${_x}>" IN_LIST TAMSELL_PCH_CORE)
            set(_pchkind gui)
          endif()
        endforeach()
        set(_pch tamsell_check_pch_${_pchkind}_${_group})
        if(NOT _pch IN_LIST _made)
          list(APPEND _made ${_pch})
          add_library(${_pch} STATIC EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/src/pch.cpp)
          target_link_libraries(${_pch} PUBLIC tamsell_pch_${_pchkind})
          target_precompile_headers(${_pch} PRIVATE ${_incs})
        endif()
        target_precompile_headers(${_t} REUSE_FROM ${_pch})
      endif()
      add_dependencies(check-headers ${_t})
      unset(_gen_${_group})
    endforeach()
  endforeach()
endfunction()

# Which library may link which, by its name without "tamsell_": a widget-free core
# ("_core") has a row of its own and names cores only; a family's screens may link its
# core and the cores and screens below them. Families point one way: a lower library never
# links a higher one, and two families link each other only where a row says so. A
# library links only libraries of its row; a new library needs a row here.
set(TAMSELL_ALLOWED_LINKS
    "data:"
    "setup: data"
    "session: data"
    "common_core: session data"
    "common: common_core session data"
    "print_core: common_core session data"
    "print: print_core common_core common session data"
    "devices: session data"
    "editor_core: common_core session data"
    "editor: editor_core common common_core session data"
    "masters_core: editor_core print_core common_core session data"
    "masters: masters_core editor_core editor print_core print common common_core session data"
    "cash_core: editor_core print_core common_core session data"
    "cash: cash_core editor_core editor print_core print common common_core session data"
    "booking_core: common_core session data"
    "booking_prints: booking_core print_core print common_core common session data"
    "booking: booking_core booking_prints editor_core editor print devices common_core common session data"
    "reprint: booking_core booking_prints print_core print common_core common session data"
    "manifest_core: booking_core editor_core print_core common_core session data"
    "manifest: manifest_core booking_core booking_prints reprint editor_core editor devices print_core print common_core common session data"
    "reports_core: booking_core print_core common_core session data"
    "reports: reports_core booking_core print_core print common_core common session data"
    "services_core: booking_core print_core common_core session data"
    "services: services_core booking_core booking_prints reprint editor_core editor devices print_core print common_core common session data"
    "app: print common_core common session data"
    "screens: app booking masters cash reprint reports manifest manifest_core services common session")

# Fails the configure when a library links a library its row of TAMSELL_ALLOWED_LINKS
# does not name.
function(tamsell_check_links)
  get_property(_libs GLOBAL PROPERTY TAMSELL_LIBRARIES)
  foreach(_row ${TAMSELL_ALLOWED_LINKS})
    string(REGEX MATCH "^[a-z_]+" _name "${_row}")
    string(REGEX REPLACE "^[a-z_]+:" "" _list "${_row}")
    separate_arguments(_list)
    set(_allowed_${_name} ${_list})
    set(_known_${_name} TRUE)
  endforeach()
  foreach(_lib ${_libs})
    string(REGEX REPLACE "^tamsell_" "" _name "${_lib}")
    if(NOT _known_${_name})
      message(FATAL_ERROR "${_lib} has no row in TAMSELL_ALLOWED_LINKS (cmake/Tamsell.cmake)")
    endif()
    get_target_property(_deps ${_lib} INTERFACE_LINK_LIBRARIES)
    foreach(_d ${_deps})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _d "${_d}")
      # only the libraries of this table (not the precompiled headers or the resources
      # a library carries)
      if(NOT _d IN_LIST _libs)
        continue()
      endif()
      string(REGEX REPLACE "^tamsell_" "" _to "${_d}")
      if(NOT _to IN_LIST _allowed_${_name})
        message(FATAL_ERROR "${_lib} links ${_d}, but ${_name} may link only: ${_allowed_${_name}} (TAMSELL_ALLOWED_LINKS, cmake/Tamsell.cmake)")
      endif()
    endforeach()
  endforeach()
endfunction()

# The packages a library may link, by the headers that show their use.
set(TAMSELL_PACKAGE_HEADERS
    "PkgConfig::SODIUM:sodium.h"
    "PkgConfig::SQLITE3:sqlite3.h"
    "PkgConfig::LIBPQ:libpq-fe.h"
    "PkgConfig::QRENCODE:qrencode.h"
    "PkgConfig::XLSXWRITER:xlsxwriter.h"
    "PkgConfig::FREEXL:freexl.h"
    "Cups::Cups:cups/")

# Fails the configure where a library's code and its links disagree. Each project include
# (`#include "x/y.h"`) of a library's sources is mapped to the library the header belongs
# to (the files a library's CMakeLists.txt gives it): it must be the library itself or one
# it links directly. And each library it links (a project library or a package of
# TAMSELL_PACKAGE_HEADERS) must be included by at least one of its sources: a link no
# include uses is not needed, or hides a use through another header.
function(tamsell_check_includes)
  get_property(_libs GLOBAL PROPERTY TAMSELL_LIBRARIES)
  foreach(_lib ${_libs})
    get_property(_files GLOBAL PROPERTY TAMSELL_FILES_${_lib})
    foreach(_f ${_files})
      file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/src ${_f})
      set(_owner_${_rel} ${_lib})
    endforeach()
  endforeach()
  set(_errors)
  foreach(_lib ${_libs})
    get_target_property(_deps ${_lib} INTERFACE_LINK_LIBRARIES)
    set(_linked)
    foreach(_d ${_deps})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _d "${_d}")
      list(APPEND _linked ${_d})
    endforeach()
    get_target_property(_private ${_lib} LINK_LIBRARIES)
    list(APPEND _linked ${_private})
    list(REMOVE_DUPLICATES _linked)
    set(_used)
    get_property(_files GLOBAL PROPERTY TAMSELL_FILES_${_lib})
    foreach(_f ${_files})
      file(STRINGS ${_f} _incs REGEX "^#include [\"<]")
      foreach(_inc ${_incs})
        if(_inc MATCHES "^#include \"([a-z_]+/[^\"]+)\"")
          set(_h ${CMAKE_MATCH_1})
          set(_to ${_owner_${_h}})
          if(NOT _to)
            continue()  # a generated or local header
          endif()
          if(_to STREQUAL _lib)
            continue()
          endif()
          list(APPEND _used ${_to})
          if(NOT _to IN_LIST _linked)
            file(RELATIVE_PATH _where ${PROJECT_SOURCE_DIR} ${_f})
            list(APPEND _errors "${_where} includes ${_h} of ${_to}, which ${_lib} does not link")
          endif()
        elseif(_inc MATCHES "^#include <([^>]+)>")
          set(_h ${CMAKE_MATCH_1})
          foreach(_row ${TAMSELL_PACKAGE_HEADERS})
            string(REGEX MATCH "^[^:]+::[^:]+" _pkg "${_row}")
            string(REGEX REPLACE "^[^:]+::[^:]+:" "" _head "${_row}")
            if(_h STREQUAL _head OR (_head MATCHES "/$" AND _h MATCHES "^${_head}"))
              list(APPEND _used ${_pkg})
            endif()
          endforeach()
        endif()
      endforeach()
    endforeach()
    foreach(_d ${_linked})
      if(NOT (_d IN_LIST _libs OR _d MATCHES "^(PkgConfig|Cups)::"))
        continue()
      endif()
      if(NOT _d IN_LIST _used)
        list(APPEND _errors "${_lib} links ${_d}, but none of its sources includes a header of it")
      endif()
    endforeach()
  endforeach()
  if(_errors)
    list(JOIN _errors "\n  " _text)
    message(FATAL_ERROR "Includes and links disagree (tamsell_check_includes, cmake/Tamsell.cmake):\n  ${_text}")
  endif()
endfunction()

# Fails the configure when a widget-free library links Qt Widgets, the printing
# module or the screens' precompiled headers, however indirectly.
function(tamsell_check_layers)
  get_property(_cores GLOBAL PROPERTY TAMSELL_CORE_LIBRARIES)
  foreach(_lib ${_cores})
    set(_seen)
    set(_todo ${_lib})
    while(_todo)
      list(POP_FRONT _todo _t)
      if(_t IN_LIST _seen)
        continue()
      endif()
      list(APPEND _seen ${_t})
      if(_t MATCHES "^Qt6::(Widgets|PrintSupport|Test)$" OR _t STREQUAL "tamsell_pch_gui")
        message(FATAL_ERROR "${_lib} is widget-free but links ${_t} (through: ${_seen})")
      endif()
      if(TARGET ${_t})
        get_target_property(_aliased ${_t} ALIASED_TARGET)
        if(_aliased)
          list(APPEND _todo ${_aliased})
        endif()
        get_target_property(_deps ${_t} INTERFACE_LINK_LIBRARIES)
        if(_deps)
          foreach(_d ${_deps})
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _d "${_d}")
            if(NOT _d MATCHES "^\\$<")
              list(APPEND _todo ${_d})
            endif()
          endforeach()
        endif()
      endif()
    endwhile()
  endforeach()
endfunction()

# CI's unity build of test code (TAMSELL_UNITY): a target's sources are grouped by
# cmake/unity-names.awk, at most TAMSELL_UNITY_BATCH a compile, so that no source's
# file-scope name, using directive or header's name reaches a source of its compile that
# looks that name up (a helper of one test file could be taken by a call in another, and
# a check weakened unseen); a source no compile takes compiles on its own. The groups and
# why a source stands alone: <build>/unity-groups/<target>.txt.
function(tamsell_test_unity target)
  if(NOT TAMSELL_UNITY)
    return()
  endif()
  get_target_property(_srcs ${target} SOURCES)
  list(FILTER _srcs INCLUDE REGEX "\\.cpp$")
  list(SORT _srcs)
  _tamsell_unity_groups(${target} _ "${_srcs}")
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes the sources a unity compile includes for headers: a test class's lambda that
  # captures a value of its file's own local type is then warned of as a type with
  # internal linkage inside one with external linkage, which only that source ever sees.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Gives the sources SRCS of TARGET the unity groups cmake/unity-names.awk makes (named
# TARGET_PREFIX<n>), puts them in the target's sources in its order and keeps its output
# in <build>/unity-groups/TARGET.txt.
function(_tamsell_unity_groups target prefix srcs)
  execute_process(COMMAND awk -v BATCH=${TAMSELL_UNITY_BATCH} -v SRC=${PROJECT_SOURCE_DIR}/src
                          -v TESTS=${PROJECT_SOURCE_DIR}/tests -f ${PROJECT_SOURCE_DIR}/cmake/unity-names.awk ${srcs}
                  OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "cmake/unity-names.awk failed on ${target}'s sources")
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/unity-groups/${target}.txt "${_out}")
  # the grouping reads the sources and the headers they reach: a change to one groups again
  file(GLOB_RECURSE _headers ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/tests/*.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/unity-names.awk
               ${srcs} ${_headers})
  string(REPLACE "\n" ";" _lines "${_out}")
  # a compile includes its sources in the target's order: the order the script gives
  get_target_property(_all ${target} SOURCES)
  list(REMOVE_ITEM _all ${srcs})
  set(_ordered)
  foreach(_l ${_lines})
    string(REGEX REPLACE "\t.*" "" _file "${_l}")
    list(APPEND _ordered ${_file})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${_all} ${_ordered})
  foreach(_l ${_lines})
    string(REPLACE "\t" ";" _f "${_l}")
    list(GET _f 0 _file)
    list(LENGTH _f _n)
    set(_group)
    if(_n GREATER 1)
      list(GET _f 1 _group)
    endif()
    if(_group)
      set_source_files_properties(${_file} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${target}${prefix}${_group})
    endif()
  endforeach()
endfunction()

# One test executable per test folder; each tst_*.cpp in it is one ctest entry
# (the executable runs the test class of the file whose stem it is given).
function(tamsell_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp)
  file(GLOB _extra CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h
                                     ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/support_*.cpp)
  if(NOT _tests)
    return()
  endif()
  set(_exe test_${folder})
  add_executable(${_exe} ${_tests} ${_extra})
  tamsell_test_unity(${_exe})
  target_link_libraries(${_exe} PRIVATE tamsell_testsupport ${ARG_LINK})
  target_precompile_headers(${_exe} REUSE_FROM tamsell_pch_test)
  foreach(_t ${_tests})
    get_filename_component(_stem ${_t} NAME_WE)
    add_test(NAME ${folder}.${_stem} COMMAND ${_exe} ${_stem})
    set_tests_properties(${folder}.${_stem} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAMSELL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      TIMEOUT 900)
  endforeach()
endfunction()

# Every target's moc runs through cmake/moc.sh, which passes it the project's include
# folders only (the Qt and system headers cost a source 0.8 CPU-seconds and change nothing
# in its output).
function(tamsell_moc_project_includes)
  get_target_property(_moc Qt6::moc IMPORTED_LOCATION)
  set(_wrapper ${PROJECT_BINARY_DIR}/moc-project-includes)
  file(WRITE ${_wrapper} "#!/bin/sh\nexec '${PROJECT_SOURCE_DIR}/cmake/moc.sh' '${_moc}' \"$@\"\n")
  file(CHMOD ${_wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  set(_dirs ${PROJECT_SOURCE_DIR})
  while(_dirs)
    list(POP_FRONT _dirs _d)
    get_property(_sub DIRECTORY ${_d} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_sub})
    get_property(_targets DIRECTORY ${_d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t ${_targets})
      get_target_property(_automoc ${_t} AUTOMOC)
      if(_automoc)
        set_target_properties(${_t} PROPERTIES AUTOMOC_EXECUTABLE ${_wrapper})
      endif()
    endforeach()
  endwhile()
endfunction()
