# A thin front to the CMake presets. Whatever packages.txt lists and the system lacks is installed first.

PRESETS := release sanitize
BIN := build/release/bin
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests benchmarks -name '*.h' -o -name '*.cpp')

MAKEFLAGS += --no-print-directory
.PHONY: build run test bench format clean packages check $(PRESETS:%=test-%)
.NOTPARALLEL:

# The game and the tools, into build/release/bin.
build: build/release/build.ninja
	cmake --build --preset release --parallel $(JOBS) --target brevanta brevanta-playtest

# Options for the game go into ARGS.
run: build/release/build.ninja
	cmake --build --preset release --parallel $(JOBS) --target brevanta
	$(BIN)/brevanta $(ARGS)

test: check $(PRESETS:%=test-%)

$(PRESETS:%=test-%): test-%: build/%/build.ninja
	cmake --build --preset $* --parallel $(JOBS)
	ctest --preset $* --parallel $(JOBS)

check: | packages
	@echo 'Checking the formatting and the includes'
	@echo $(SOURCES) | xargs -n 32 -P $(JOBS) clang-format --dry-run --Werror
	@scripts/check-includes

bench: build/release/build.ninja
	cmake --build --preset release --parallel $(JOBS) --target brevanta-bench
	$(BIN)/brevanta-bench $(ARGS)

format: | packages
	@clang-format -i $(SOURCES)

clean:
	rm -rf build compile_commands.json

packages:
	@scripts/install-packages packages.txt

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
	@touch $@
