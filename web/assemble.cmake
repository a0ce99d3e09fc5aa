# Puts the page's script, the compiled program, the icon, the licence text and the source
# archive into the page (cmake -P, from cmake/web.cmake):
#   cmake -DSHELL=web/shell.html -DPAGE_SCRIPT=web/page.js -DPROGRAM=grundschaltungen.js
#         -DICON=icon.svg.base64 -DLICENCE=LICENSE -DSOURCE=source.tar.xz.base64
#         -DSOURCE_NAME=NAME.tar.xz -DOUTPUT=grundschaltungen.html -P web/assemble.cmake
# A script element ends at the first "</script" and "<!--" changes how the browser reads one,
# so no text put into one may contain either.
cmake_minimum_required(VERSION 3.20)
foreach(input IN ITEMS SHELL PAGE_SCRIPT PROGRAM ICON LICENCE SOURCE SOURCE_NAME OUTPUT)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "assemble.cmake needs -D${input}=...")
  endif()
endforeach()
file(READ ${SHELL} page)
file(READ ${PAGE_SCRIPT} page_script)
file(READ ${PROGRAM} program)
file(READ ${ICON} icon)
file(READ ${LICENCE} licence)
file(READ ${SOURCE} source)
foreach(script IN ITEMS page_script program licence)
  string(TOLOWER "${${script}}" lower)
  string(FIND "${lower}" "</script" position)
  string(FIND "${lower}" "<!--" comment)
  if(NOT position EQUAL -1 OR NOT comment EQUAL -1)
    message(FATAL_ERROR "${script} contains </script or <!-- and cannot be put into the page")
  endif()
endforeach()
string(STRIP "${icon}" icon)
string(STRIP "${source}" source)
string(REPLACE "/* GS:ICON */" "${icon}" page "${page}")
string(REPLACE "/* GS:LICENCE */" "${licence}" page "${page}")
string(REPLACE "/* GS:SOURCE_NAME */" "${SOURCE_NAME}" page "${page}")
string(REPLACE "/* GS:SOURCE */" "${source}" page "${page}")
string(REPLACE "/* GS:PAGE_SCRIPT */" "${page_script}" page "${page}")
string(REPLACE "/* GS:PROGRAM */" "${program}" page "${page}")
file(WRITE ${OUTPUT}.part "${page}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
