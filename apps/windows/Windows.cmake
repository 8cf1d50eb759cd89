# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build of the nine programs (cross-compiled with MinGW-w64 against a static Qt,
# scripts/windows): each is one .exe that needs nothing but Windows' own DLLs, with the
# suite's icon and its version, and a setup program made with NSIS that installs the nine
# with Start-menu entries. Included from apps/CMakeLists.txt, which names the programs in
# `entries` and their titles in <program>_name.

set(windows_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
file(MAKE_DIRECTORY ${windows_dir})

# The icon, drawn from the logo at the sizes Windows shows (Explorer, Start menu, title bar).
find_program(RSVG_CONVERT rsvg-convert)
find_program(IMAGEMAGICK_CONVERT convert)
set(icon ${windows_dir}/tobrel5.ico)
if(RSVG_CONVERT AND IMAGEMAGICK_CONVERT)
  set(pngs "")
  foreach(size 16 24 32 48 64 256)
    list(APPEND pngs ${windows_dir}/icon-${size}.png)
  endforeach()
  set(commands "")
  foreach(size 16 24 32 48 64 256)
    list(APPEND commands COMMAND ${RSVG_CONVERT} -w ${size} -h ${size}
      -o ${windows_dir}/icon-${size}.png ${CMAKE_CURRENT_SOURCE_DIR}/desktop/logo.svg)
  endforeach()
  add_custom_command(OUTPUT ${icon}
    ${commands}
    COMMAND ${IMAGEMAGICK_CONVERT} ${pngs} ${icon}
    DEPENDS desktop/logo.svg VERBATIM)
  set(icon_line "1 ICON \"${icon}\"")
else()
  message(WARNING "rsvg-convert and convert (librsvg2-bin, imagemagick) not found: the programs have no icon")
  set(icon "")
  set(icon_line "")
endif()

string(REPLACE "." "," version_commas "${PROJECT_VERSION}.0.0")
foreach(program IN LISTS entries)
  set(RC_ICON "${icon_line}")
  set(RC_PROGRAM ${program})
  set(RC_DESCRIPTION "${${program}_name}")
  set(RC_VERSION "${PROJECT_VERSION}")
  set(RC_VERSION_COMMAS "${version_commas}")
  configure_file(windows/program.rc.in ${windows_dir}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${windows_dir}/${program}.rc)
  if(icon)
    set_source_files_properties(${windows_dir}/${program}.rc PROPERTIES OBJECT_DEPENDS ${icon})
  endif()
  # A window program (no console), the C and C++ runtimes linked in, stripped.
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
  target_link_options(${program} PRIVATE -static -s)
endforeach()

# The teacher's guide beside the programs, for those who copy them without the setup.
tobrel_copy_guide(${CMAKE_CURRENT_BINARY_DIR})

# The setup program: makensis is a Linux program that writes a Windows setup.
find_program(MAKENSIS makensis)
if(MAKENSIS)
  set(NSIS_FILES "")
  set(NSIS_DELETES "")
  set(NSIS_SHORTCUTS "")
  set(NSIS_SHORTCUT_DELETES "")
  foreach(program IN LISTS entries)
    # A shortcut's name is a file name: no colon.
    string(REPLACE " : " ", " shortcut "${${program}_name}")
    string(APPEND NSIS_FILES "  File \"$<TARGET_FILE:${program}>\"\n")
    string(APPEND NSIS_DELETES "  Delete \"$INSTDIR\\${program}.exe\"\n")
    string(APPEND NSIS_SHORTCUTS "  CreateShortcut \"$SMPROGRAMS\\Tobrel 5e\\${shortcut}.lnk\" \"$INSTDIR\\${program}.exe\"\n")
    string(APPEND NSIS_SHORTCUT_DELETES "  Delete \"$SMPROGRAMS\\Tobrel 5e\\${shortcut}.lnk\"\n")
  endforeach()
  # The guide in $INSTDIR\guide, with its own Start-menu entry.
  set(NSIS_GUIDE "")
  set(NSIS_GUIDE_DELETES "")
  set(guide_folders "")
  set(guide_sources "")
  foreach(file IN LISTS TOBREL_GUIDE_FILES)
    list(APPEND guide_sources ${TOBREL_GUIDE_DIR}/${file})
    get_filename_component(folder ${file} DIRECTORY)
    if(folder)
      set(folder "guide/${folder}")
    else()
      set(folder guide)
    endif()
    string(REPLACE "/" "\\" folder "${folder}")
    string(REPLACE "/" "\\" windows_file "guide/${file}")
    string(APPEND NSIS_GUIDE "  SetOutPath \"$INSTDIR\\${folder}\"\n  File \"${TOBREL_GUIDE_DIR}/${file}\"\n")
    string(APPEND NSIS_GUIDE_DELETES "  Delete \"$INSTDIR\\${windows_file}\"\n")
    list(APPEND guide_folders "${folder}")
  endforeach()
  list(REMOVE_DUPLICATES guide_folders)
  list(SORT guide_folders ORDER DESCENDING)
  foreach(folder IN LISTS guide_folders)
    string(APPEND NSIS_GUIDE_DELETES "  RMDir \"$INSTDIR\\${folder}\"\n")
  endforeach()
  string(APPEND NSIS_GUIDE "  SetOutPath \"$INSTDIR\\guide\"\n  CreateShortcut \"$SMPROGRAMS\\Tobrel 5e\\Guide de l'enseignant.lnk\" \"$INSTDIR\\guide\\guide-enseignant.html\"\n")
  string(APPEND NSIS_SHORTCUT_DELETES "  Delete \"$SMPROGRAMS\\Tobrel 5e\\Guide de l'enseignant.lnk\"\n")
  set(NSIS_VERSION "${PROJECT_VERSION}")
  set(NSIS_PUBLISHER "${TOBREL_DEVELOPER}")
  set(NSIS_ICON "${icon}")
  set(NSIS_OUTFILE "${CMAKE_BINARY_DIR}/Tobrel5-${PROJECT_VERSION}-setup.exe")
  configure_file(windows/setup.nsi.in ${windows_dir}/setup.nsi.in2 @ONLY)
  file(GENERATE OUTPUT ${windows_dir}/setup.nsi INPUT ${windows_dir}/setup.nsi.in2)
  add_custom_command(OUTPUT ${NSIS_OUTFILE}
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${windows_dir}/setup.nsi
    DEPENDS ${entries} ${windows_dir}/setup.nsi ${icon} ${guide_sources} VERBATIM)
  add_custom_target(setup ALL DEPENDS ${NSIS_OUTFILE})
else()
  message(WARNING "makensis (package nsis) not found: no setup program")
endif()
