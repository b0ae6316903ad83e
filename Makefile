# A thin front to the CMake presets. Whatever packages.txt lists and the system lacks is installed first.

PRESETS := release sanitize
BIN := build/release/bin
ASSET_FOLDERS := atlases audio data fonts rigs shaders
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests benchmarks -name '*.h' -o -name '*.cpp')

MAKEFLAGS += --no-print-directory
.PHONY: build run test bench install uninstall format clean packages check $(PRESETS:%=test-%)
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

# Every figure of docs/performance.md. The game's log goes to build/bench.log.
bench: build/release/build.ninja
	cmake --build --preset release --parallel $(JOBS) --target brevanta-bench brevanta-playtest
	$(BIN)/brevanta-playtest bench --case factory-late room popups 2>build/bench.log
	$(BIN)/brevanta-bench $(ARGS) 2>>build/bench.log

# The game goes below PREFIX. DESTDIR is put before that, for making a package.
install: build/release/build.ninja
	cmake --build --preset release --parallel $(JOBS) --target brevanta
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)" --strip

# With PREFIX=~/.local the saves lie beside the assets, and must stay.
uninstall:
	cd "$(DESTDIR)$(PREFIX)" && rm -rf bin/brevanta bin/brevanta-game-service share/applications/brevanta.desktop \
		share/icons/hicolor/scalable/apps/brevanta.svg $(ASSET_FOLDERS:%=share/brevanta/%)
	rmdir --ignore-fail-on-non-empty "$(DESTDIR)$(PREFIX)/share/brevanta"

format: | packages
	@clang-format -i $(SOURCES)

clean:
	rm -rf build compile_commands.json

packages:
	@scripts/install-packages packages.txt

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
	@touch $@
