# Lays the given pictures out on a grid, each on a light and a dark tile,
# as one SVG for rsvg-convert (pictures are referenced, not copied).
#   cmake -DOUT=<preview.svg> -DPICTURES=<a|b|...: paths relative to OUT's folder> -P MakePreview.cmake
cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" PICTURES "${PICTURES}")
list(FILTER PICTURES EXCLUDE REGEX "^$")
set(cell 140)
set(columns 8)
list(LENGTH PICTURES count)
math(EXPR rows "(${count} + ${columns} - 1) / ${columns}")
math(EXPR width "${columns} * ${cell}")
math(EXPR height "${rows} * ${cell} * 2")
set(body "")
set(i 0)
foreach(item IN LISTS PICTURES)
  math(EXPR col "${i} % ${columns}")
  math(EXPR row "${i} / ${columns}")
  math(EXPR x "${col} * ${cell} + 20")
  math(EXPR y "${row} * ${cell} + 20")
  math(EXPR y2 "${y} + ${rows} * ${cell}")
  string(APPEND body "<image x=\"${x}\" y=\"${y}\" width=\"100\" height=\"100\" preserveAspectRatio=\"xMidYMid meet\" xlink:href=\"${item}\"/>\n")
  string(APPEND body "<image x=\"${x}\" y=\"${y2}\" width=\"100\" height=\"100\" preserveAspectRatio=\"xMidYMid meet\" xlink:href=\"${item}\"/>\n")
  math(EXPR i "${i} + 1")
endforeach()
math(EXPR half "${rows} * ${cell}")
file(WRITE "${OUT}" "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"${width}\" height=\"${height}\">
<rect width=\"${width}\" height=\"${half}\" fill=\"#e8e4f0\"/>
<rect y=\"${half}\" width=\"${width}\" height=\"${half}\" fill=\"#2a2346\"/>
${body}</svg>
")
