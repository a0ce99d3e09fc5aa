# Puts the page's script and the compiled program into the page (cmake -P, from cmake/web.cmake):
#   cmake -DSHELL=web/shell.html -DPAGE_SCRIPT=web/page.js -DPROGRAM=grundschaltungen.js
#         -DOUTPUT=grundschaltungen.html -P web/assemble.cmake
# A script element ends at the first "</script", so neither script may contain one.
cmake_minimum_required(VERSION 3.20)
foreach(input IN ITEMS SHELL PAGE_SCRIPT PROGRAM OUTPUT)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "assemble.cmake needs -D${input}=...")
  endif()
endforeach()
file(READ ${SHELL} page)
file(READ ${PAGE_SCRIPT} page_script)
file(READ ${PROGRAM} program)
foreach(script IN ITEMS page_script program)
  string(TOLOWER "${${script}}" lower)
  string(FIND "${lower}" "</script" position)
  if(NOT position EQUAL -1)
    message(FATAL_ERROR "${script} contains </script and cannot be put into the page")
  endif()
endforeach()
string(REPLACE "/* GS:PAGE_SCRIPT */" "${page_script}" page "${page}")
string(REPLACE "/* GS:PROGRAM */" "${program}" page "${page}")
file(WRITE ${OUTPUT}.part "${page}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
