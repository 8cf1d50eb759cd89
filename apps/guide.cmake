# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's guide (docs/guide/): one HTML page and its pictures, readable without a
# network, that every form of the programs carries: installed with the package's
# documentation, copied into the web site and beside the Windows programs.
set(TOBREL_GUIDE_DIR ${PROJECT_SOURCE_DIR}/docs/guide)
file(GLOB_RECURSE TOBREL_GUIDE_FILES CONFIGURE_DEPENDS RELATIVE ${TOBREL_GUIDE_DIR}
  ${TOBREL_GUIDE_DIR}/*.html ${TOBREL_GUIDE_DIR}/images/*.png)
list(SORT TOBREL_GUIDE_FILES)

# tobrel_copy_guide(DIR): the guide in DIR/guide/, copied again whenever one of its files changes.
function(tobrel_copy_guide dir)
  foreach(file IN LISTS TOBREL_GUIDE_FILES)
    configure_file(${TOBREL_GUIDE_DIR}/${file} ${dir}/guide/${file} COPYONLY)
  endforeach()
endfunction()
