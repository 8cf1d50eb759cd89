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

# Signing, when the school has a code-signing key: in a PKCS#12 file (.p12, .pfx), or on a
# token or an HSM through its PKCS#11 module, as publicly trusted code-signing keys are kept;
# with an RFC 3161 timestamp when a time-stamping authority's URL is given, so that the
# signature stays valid after the certificate expires. The paths, the key's pkcs11: URI and
# the URL are options (scripts/windows --certificate, --pkcs11-module, --key, --timestamp);
# the password or PIN is only in the environment at build time (TOBREL_SIGN_PASSWORD), so
# that it is written nowhere. Without a certificate, the programs and packages are unsigned.
set(TOBREL_SIGN_CERTIFICATE "" CACHE STRING "PKCS#12 file the Windows programs and packages are signed with; with TOBREL_SIGN_PKCS11_MODULE, the certificate of the token's key (a file or a pkcs11: URI)")
set(TOBREL_SIGN_PKCS11_MODULE "" CACHE FILEPATH "PKCS#11 module of the token or HSM that holds the signing key")
set(TOBREL_SIGN_KEY "" CACHE STRING "pkcs11: URI of the signing key on the token")
set(TOBREL_SIGN_TIMESTAMP "" CACHE STRING "URL of the RFC 3161 time-stamping authority the signatures are timestamped by")
set(sign "")
if(TOBREL_SIGN_CERTIFICATE)
  find_program(OSSLSIGNCODE osslsigncode)
  if(NOT OSSLSIGNCODE)
    message(FATAL_ERROR "osslsigncode (package osslsigncode) is needed to sign with ${TOBREL_SIGN_CERTIFICATE}")
  endif()
  if(TOBREL_SIGN_PKCS11_MODULE AND NOT TOBREL_SIGN_KEY)
    message(FATAL_ERROR "TOBREL_SIGN_KEY, the pkcs11: URI of the key on the token, is needed with TOBREL_SIGN_PKCS11_MODULE")
  endif()
  foreach(setting TOBREL_SIGN_CERTIFICATE TOBREL_SIGN_PKCS11_MODULE TOBREL_SIGN_KEY TOBREL_SIGN_TIMESTAMP)
    if("${${setting}}" MATCHES "[\n\r]")
      message(FATAL_ERROR "${setting} holds a line break")
    endif()
  endforeach()
  set(sign sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/sign.sh ${windows_dir}/signing.txt)
endif()
# What sign.sh signs with, one setting a line. The programs are linked again when it changes,
# so that none keeps the old state.
set(settings "")
if(TOBREL_SIGN_CERTIFICATE)
  if(TOBREL_SIGN_PKCS11_MODULE)
    string(APPEND settings "pkcs11-module=${TOBREL_SIGN_PKCS11_MODULE}\nkey=${TOBREL_SIGN_KEY}\ncertificate=${TOBREL_SIGN_CERTIFICATE}\n")
  else()
    string(APPEND settings "pkcs12=${TOBREL_SIGN_CERTIFICATE}\n")
  endif()
  if(TOBREL_SIGN_TIMESTAMP)
    string(APPEND settings "timestamp=${TOBREL_SIGN_TIMESTAMP}\n")
  endif()
endif()
file(CONFIGURE OUTPUT ${windows_dir}/signing.txt CONTENT "${settings}")

string(REPLACE "." "," version_commas "${PROJECT_VERSION}.0.0")
foreach(program IN LISTS entries)
  # The Start-menu entry's name is a file name (no colon), and the series' numbers are
  # written with two digits so that « (3) » sorts before « (10) » as well where names are
  # compared character by character.
  string(REPLACE " : " ", " shortcut "${${program}_name}")
  string(REGEX REPLACE "\\(([0-9])\\)" "(0\\1)" ${program}_shortcut "${shortcut}")
  set(RC_MANIFEST ${windows_dir}/${program}.manifest)
  set(RC_VERSION_DOTS "${PROJECT_VERSION}.0.0")
  set(RC_ICON "${icon_line}")
  set(RC_PROGRAM ${program})
  set(RC_DESCRIPTION "${${program}_name}")
  set(RC_VERSION "${PROJECT_VERSION}")
  set(RC_VERSION_COMMAS "${version_commas}")
  configure_file(windows/program.manifest.in ${RC_MANIFEST} @ONLY)
  configure_file(windows/program.rc.in ${windows_dir}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${windows_dir}/${program}.rc)
  set(rc_depends ${RC_MANIFEST} ${icon})
  set_source_files_properties(${windows_dir}/${program}.rc PROPERTIES OBJECT_DEPENDS "${rc_depends}")
  # A window program (no console), the C and C++ runtimes linked in, stripped; marked for
  # Windows 10 (subsystem 10.0), which an older Windows then refuses to start, saying so,
  # instead of failing inside Qt.
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
  target_link_options(${program} PRIVATE -static -s
    -Wl,--major-subsystem-version,10,--minor-subsystem-version,0,--major-os-version,10,--minor-os-version,0)
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${windows_dir}/signing.txt)
  if(sign)
    add_custom_command(TARGET ${program} POST_BUILD COMMAND ${sign} $<TARGET_FILE:${program}> VERBATIM)
  endif()
endforeach()

# The teacher's guide beside the programs, for those who copy them without the setup.
tobrel_copy_guide(${CMAKE_CURRENT_BINARY_DIR})

# The MSI package's upgrade code, the same for every version: the setup looks for an
# installation made by the MSI through it.
set(MSI_UPGRADE_CODE 8E0B5F3A-2C41-4D6B-9F27-51A0C7E3D942)

# The setup program: makensis is a Linux program that writes a Windows setup.
find_program(MAKENSIS makensis)
if(MAKENSIS)
  set(NSIS_FILES "")
  set(NSIS_DELETES "")
  set(NSIS_SHORTCUTS "")
  set(NSIS_SHORTCUT_DELETES "")
  set(NSIS_CHECKS "")
  set(NSIS_UNCHECKS "")
  foreach(program IN LISTS entries)
    set(shortcut "${${program}_shortcut}")
    string(APPEND NSIS_CHECKS "  !insertmacro Replaceable \"$INSTDIR\\${program}.exe\" \"de remplacer\"\n")
    string(APPEND NSIS_UNCHECKS "  !insertmacro Replaceable \"$INSTDIR\\${program}.exe\" \"de supprimer\"\n")
    string(APPEND NSIS_FILES "  File \"$<TARGET_FILE:${program}>\"\n")
    string(APPEND NSIS_DELETES "  Delete \"$INSTDIR\\${program}.exe\"\n")
    # The description is the tooltip of the entry.
    string(APPEND NSIS_SHORTCUTS "  CreateShortcut \"$SMPROGRAMS\\Tobrel 5e\\${shortcut}.lnk\" \"$INSTDIR\\${program}.exe\" \"\" \"\" 0 SW_SHOWNORMAL \"\" \"${${program}_comment}\"\n")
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
  set(NSIS_PUBLISHER "${TOBREL_PUBLISHER}")
  set(NSIS_MSI_UPGRADE_CODE "${MSI_UPGRADE_CODE}")
  set(NSIS_ICON "${icon}")
  set(NSIS_OUTFILE "${CMAKE_BINARY_DIR}/Tobrel5-${PROJECT_VERSION}-setup.exe")
  # The uninstaller the setup writes is signed as makensis makes it, the setup once made.
  set(NSIS_SIGN "")
  set(sign_setup "")
  if(sign)
    set(NSIS_SIGN "sh \"${CMAKE_CURRENT_SOURCE_DIR}/windows/sign.sh\" \"${windows_dir}/signing.txt\"")
    set(sign_setup COMMAND ${sign} ${NSIS_OUTFILE})
  endif()
  configure_file(windows/setup.nsi.in ${windows_dir}/setup.nsi.in2 @ONLY)
  file(GENERATE OUTPUT ${windows_dir}/setup.nsi INPUT ${windows_dir}/setup.nsi.in2)
  add_custom_command(OUTPUT ${NSIS_OUTFILE}
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${windows_dir}/setup.nsi
    ${sign_setup}
    DEPENDS ${entries} ${windows_dir}/setup.nsi ${icon} ${guide_sources} ${windows_dir}/signing.txt VERBATIM)
  add_custom_target(setup ALL DEPENDS ${NSIS_OUTFILE})
else()
  message(WARNING "makensis (package nsis) not found: no setup program")
endif()

# The Windows Installer package beside the setup, for group policy and deployment tools:
# wixl (msitools) is a Linux program that writes an MSI from WiX XML (msi.wxs.in).
find_program(WIXL wixl)
if(WIXL AND icon)
  # Component codes stay the same from version to version (derived from their names), the
  # product code changes with the version, the upgrade code never.
  set(guid_namespace 6f1c2d0e-7a55-4b1e-9a38-2f0d3c5e8b71)
  string(UUID MSI_PRODUCT_CODE NAMESPACE ${guid_namespace} NAME "product ${PROJECT_VERSION}" TYPE SHA1 UPPER)
  string(UUID MSI_MENU_GUID NAMESPACE ${guid_namespace} NAME "menu" TYPE SHA1 UPPER)
  # wixl takes the files' paths relative to the folder it runs in, here windows_dir.
  file(RELATIVE_PATH MSI_ICON ${windows_dir} ${icon})
  set(MSI_FILES "")
  set(MSI_SHORTCUTS "")
  set(MSI_REFS "")
  set(msi_sources "")
  foreach(program IN LISTS entries)
    string(UUID guid NAMESPACE ${guid_namespace} NAME "program ${program}" TYPE SHA1 UPPER)
    set(shortcut "${${program}_shortcut}")
    file(RELATIVE_PATH source ${windows_dir} ${CMAKE_CURRENT_BINARY_DIR}/${program}.exe)
    string(APPEND MSI_FILES "          <Component Id=\"${program}\" Guid=\"${guid}\" Win64=\"yes\">\n"
      "            <File Id=\"${program}.exe\" Name=\"${program}.exe\" Source=\"${source}\" KeyPath=\"yes\"/>\n"
      "          </Component>\n")
    string(APPEND MSI_SHORTCUTS "            <Shortcut Id=\"Menu_${program}\" Name=\"${shortcut}\" Description=\"${${program}_comment}\""
      " Target=\"[INSTALLDIR]${program}.exe\" WorkingDirectory=\"INSTALLDIR\"/>\n")
    string(APPEND MSI_REFS "      <ComponentRef Id=\"${program}\"/>\n")
  endforeach()
  # The teacher's guide, when the source has it: its folder as it is, under guide\, and a
  # Start-menu entry that opens it.
  set(guide_dir ${PROJECT_SOURCE_DIR}/docs/guide)
  file(GLOB_RECURSE guide_files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${guide_dir} ${guide_dir}/*)
  list(SORT guide_files)
  if(EXISTS ${guide_dir}/guide-enseignant.html)
    # "." is the guide's own folder (an empty string would vanish from a list).
    set(dirs ".")
    foreach(f IN LISTS guide_files)
      get_filename_component(d "${f}" DIRECTORY)
      if(NOT d STREQUAL "")
        list(APPEND dirs "${d}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    list(SORT dirs)
    # Folders nested in the order of their paths: the guide itself, then a, a/b, ...
    set(MSI_GUIDE "          <Directory Id=\"GuideDir\" Name=\"guide\">\n")
    set(stack "")
    foreach(d IN LISTS dirs)
      if(NOT d STREQUAL ".")
        # Close the folders that are not parents of this one.
        while(stack)
          list(GET stack -1 top)
          string(FIND "${d}/" "${top}/" at)
          if(at EQUAL 0)
            break()
          endif()
          list(POP_BACK stack)
          string(APPEND MSI_GUIDE "          </Directory>\n")
        endwhile()
        get_filename_component(name "${d}" NAME)
        string(MAKE_C_IDENTIFIER "GuideDir_${d}" id)
        string(APPEND MSI_GUIDE "          <Directory Id=\"${id}\" Name=\"${name}\">\n")
        list(APPEND stack "${d}")
      endif()
      foreach(f IN LISTS guide_files)
        get_filename_component(fd "${f}" DIRECTORY)
        if(fd STREQUAL "")
          set(fd ".")
        endif()
        if(fd STREQUAL d)
          get_filename_component(name "${f}" NAME)
          string(MAKE_C_IDENTIFIER "guide_${f}" id)
          string(UUID guid NAMESPACE ${guid_namespace} NAME "guide ${f}" TYPE SHA1 UPPER)
          file(RELATIVE_PATH source ${windows_dir} ${guide_dir}/${f})
          string(APPEND MSI_GUIDE "          <Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
            "            <File Id=\"${id}\" Name=\"${name}\" Source=\"${source}\" KeyPath=\"yes\"/>\n"
            "          </Component>\n")
          string(APPEND MSI_REFS "      <ComponentRef Id=\"${id}\"/>\n")
          list(APPEND msi_sources ${guide_dir}/${f})
        endif()
      endforeach()
    endforeach()
    foreach(d IN LISTS stack)
      string(APPEND MSI_GUIDE "          </Directory>\n")
    endforeach()
    string(APPEND MSI_GUIDE "          </Directory>\n")
    string(APPEND MSI_FILES "${MSI_GUIDE}")
    string(MAKE_C_IDENTIFIER "guide_guide-enseignant.html" guide_id)
    string(APPEND MSI_SHORTCUTS "            <Shortcut Id=\"Menu_Guide\" Name=\"Guide de l'enseignant\""
      " Description=\"Le guide de Tobrel 5e pour l'enseignant\" Target=\"[#${guide_id}]\" WorkingDirectory=\"GuideDir\"/>\n")
  endif()
  set(MSI_OUTFILE "${CMAKE_BINARY_DIR}/Tobrel5-${PROJECT_VERSION}.msi")
  set(sign_msi "")
  if(sign)
    set(sign_msi COMMAND ${sign} ${MSI_OUTFILE})
  endif()
  configure_file(windows/msi.wxs.in ${windows_dir}/tobrel5.wxs @ONLY)
  find_program(MSIBUILD msibuild)
  if(NOT MSIBUILD)
    message(FATAL_ERROR "msibuild (package msitools) is needed to finish the MSI package")
  endif()
  add_custom_command(OUTPUT ${MSI_OUTFILE}
    COMMAND ${WIXL} -a x64 -o ${MSI_OUTFILE} tobrel5.wxs
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/msi-finish.sh ${MSI_OUTFILE} "${PROJECT_VERSION}.0.0" "${TOBREL_PUBLISHER}" ${entries}
    ${sign_msi}
    WORKING_DIRECTORY ${windows_dir}
    DEPENDS ${entries} ${windows_dir}/tobrel5.wxs ${icon} ${msi_sources} ${windows_dir}/signing.txt
      windows/msi-finish.sh VERBATIM)
  add_custom_target(msi ALL DEPENDS ${MSI_OUTFILE})
else()
  message(WARNING "wixl (package wixl) not found: no MSI package")
endif()
