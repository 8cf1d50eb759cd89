# SPDX-License-Identifier: GPL-3.0-or-later
# The web build: one page per program, each loading the one program of the nine, an index of the nine with the titles of their menu
# entries, the loader that Qt ships for WebAssembly, and the fonts' licences. scripts/web
# gathers them with the programs' .js and .wasm into the folder a school serves (scripts/lib/site.sh).
set(web_dir ${CMAKE_BINARY_DIR}/web)
set(TOBREL_WEB_LIST "")
# The names of the program's pair and of the build are put in when the site is made from
# these files (scripts/lib/site.sh): each is a hash of what it names.
set(TOBREL_MODULE "@TOBREL_MODULE@")
set(TOBREL_BUILD "@TOBREL_BUILD@")
foreach(program IN LISTS entries)
  set(ENTRY_PROGRAM ${program})
  set(ENTRY_NAME "${${program}_name}")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/programme.html.in ${web_dir}/${program}.html @ONLY)
  string(APPEND TOBREL_WEB_LIST "<li><a href=\"${program}.html\">${ENTRY_NAME}</a><br><small>${${program}_comment}</small></li>\n")
endforeach()
# Each page loads the one program of the nine, programmes.js and programmes.wasm here,
# named after their content in the site.
set_target_properties(programmes PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_dir})
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/index.html.in ${web_dir}/index.html @ONLY)
# The teacher's guide, a page of the site that index.html links to.
tobrel_copy_guide(${web_dir})

find_file(TOBREL_QTLOADER qtloader.js PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms NO_DEFAULT_PATH REQUIRED)
configure_file(${TOBREL_QTLOADER} ${web_dir}/qtloader.js COPYONLY)
# The on-screen keypad of the pages, and the service worker that keeps the site's files for a
# reload without the network.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/clavier.js ${web_dir}/clavier.js COPYONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/hors-ligne.js ${web_dir}/hors-ligne.js COPYONLY)
foreach(package fonts-comic-neue fonts-liberation2 fonts-dejavu-core)
  configure_file(/usr/share/doc/${package}/copyright ${web_dir}/polices/${package}.txt COPYONLY)
endforeach()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/polices.html.in ${web_dir}/polices/index.html @ONLY)
