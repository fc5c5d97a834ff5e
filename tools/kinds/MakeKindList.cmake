# Writes the list of every item kind the game's sources declare: each line
# that starts with PLIMBO_KIND(Name) names one (game/board/ItemKind.h). The
# registry calls every listed kind, so each kind's object file is linked
# and no hand-kept list repeats the kinds.
#   cmake -DOUT=<KindList.cpp> -DSOURCES=<a;b;...> -P MakeKindList.cmake
# The file is only rewritten when the list changes.
cmake_minimum_required(VERSION 3.20)
set(names "")
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines REGEX "^PLIMBO_KIND\\([A-Za-z0-9_]+\\)")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^PLIMBO_KIND\\(([A-Za-z0-9_]+)\\).*" "\\1" name "${line}")
    if(name IN_LIST names)
      message(FATAL_ERROR "${source}: PLIMBO_KIND(${name}) is declared twice")
    endif()
    list(APPEND names ${name})
  endforeach()
endforeach()
list(SORT names)
set(declarations "")
set(calls "")
foreach(name IN LISTS names)
  string(APPEND declarations "const ItemKind& ${name}Kind();\n")
  string(APPEND calls "        &${name}Kind(),\n")
endforeach()
set(text "// Written by tools/kinds/MakeKindList.cmake from the PLIMBO_KIND lines of game/.
#include \"game/level/ItemKinds.h\"

${declarations}
const std::vector<const ItemKind*>& DeclaredKinds() {
    static const std::vector<const ItemKind*> kinds{
${calls}    };
    return kinds;
}
")
set(previous "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" previous)
endif()
if(NOT previous STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
