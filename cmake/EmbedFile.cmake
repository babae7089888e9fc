# Writes a C++ source that holds a file's bytes as an array, so that data the app needs is built into it
# (the browser build has no files of its own to read).
# Run as: cmake -DINPUT=<file> -DOUTPUT=<source> -DNAME=<array name> -DHEADER=<header to include> -P EmbedFile.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
# A trailing zero keeps the array from being empty.
file(WRITE ${OUTPUT} "// Made by cmake/EmbedFile.cmake from ${INPUT}.\n#include \"${HEADER}\"\n\n"
     "extern const unsigned char ${NAME}Bytes[] = {\n${bytes}0x00};\n"
     "extern const std::size_t ${NAME}Size = ${size};\n")
