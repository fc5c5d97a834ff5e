#!/usr/bin/env bash
# Compiles the Java host classes and runs the bridge test in a real JVM.
# Arguments: java source folder, output folder, test library, res folder.
set -euo pipefail
src=$1 out=$2 lib=$3 res=$4
rm -rf "$out" && mkdir -p "$out"
javac -d "$out" $(find "$src" -name '*.java')
exec java -Xcheck:jni -cp "$out" org.plimbo.host.BridgeTest "$lib" "$res"
