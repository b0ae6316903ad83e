#!/bin/bash
# Fuzzes the reader of the player record under the sanitizers: tests/fuzz/run.sh [SECONDS]
# Needs the packages clang and libclang-rt-dev. What it finds is left in build/fuzz.
set -eu
cd "$(dirname "$0")/../.."

mkdir -p build/fuzz/corpus
clang++ -std=c++20 -O1 -g -Isrc -D_GLIBCXX_ASSERTIONS -DGLM_FORCE_CTOR_INIT \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    tests/fuzz/record_fuzzer.cpp src/core/progression.cpp src/core/storage/migration.cpp \
    src/core/record/{document_reader,document_writer,order_data,player_data,player_parts,repair}.cpp \
    src/engine/base/{clock,date_time,math}.cpp \
    -lfmt -o build/fuzz/record_fuzzer

exec build/fuzz/record_fuzzer -max_total_time="${1:-600}" -timeout=5 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/fuzz/corpus
