# What each package holds beside its programs (installed in src/app): the
# manual pages, the copyright and changelog, and the layout's JSON schema.
# Manual pages and changelogs are installed gzipped with -9n, so that a
# rebuild gives the same bytes (no name or time in the gzip header).
include(GNUInstallDirs)

# The changelog's newest entry names the release: a version bump that
# forgets it would ship a changelog that contradicts the package.
file(READ ${CMAKE_CURRENT_LIST_DIR}/changelog _ui_changelog_head LIMIT 200)
string(REGEX MATCH "^[^\n]*" _ui_changelog_head "${_ui_changelog_head}")
if(NOT _ui_changelog_head MATCHES "^uidesigner \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry must be version ${PROJECT_VERSION}, "
                      "not \"${_ui_changelog_head}\"")
endif()

find_program(UI_GZIP gzip REQUIRED)
set(_ui_gz_dir ${PROJECT_BINARY_DIR}/packaging)
set(_ui_gz_files)
foreach(_src IN ITEMS man/uipos.1 man/uidesigner.1 changelog)
  get_filename_component(_name ${_src} NAME)
  # The manual pages name the version in their title line.
  if(_src MATCHES "^man/")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${_src} ${_ui_gz_dir}/plain/${_name} @ONLY)
  else()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${_src} ${_ui_gz_dir}/plain/${_name} COPYONLY)
  endif()
  set(_out ${_ui_gz_dir}/${_name}.gz)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${_ui_gz_dir}/plain/${_name} ${_ui_gz_dir}/${_name}
    COMMAND ${UI_GZIP} -9nf ${_ui_gz_dir}/${_name}
    DEPENDS ${_ui_gz_dir}/plain/${_name}
    VERBATIM)
  list(APPEND _ui_gz_files ${_out})
endforeach()
add_custom_target(package_docs ALL DEPENDS ${_ui_gz_files})

set(_ui_man1 ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_ui_gz_dir}/uipos.1.gz DESTINATION ${_ui_man1} COMPONENT uipos)
install(FILES ${_ui_gz_dir}/uidesigner.1.gz DESTINATION ${_ui_man1} COMPONENT uidesigner)
install(FILES ${PROJECT_SOURCE_DIR}/docs/uipos-layout.schema.json
        DESTINATION ${CMAKE_INSTALL_DATADIR}/uipos COMPONENT uipos)
foreach(_pkg IN ITEMS uipos uidesigner)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${_ui_gz_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_pkg} COMPONENT ${_pkg})
endforeach()
