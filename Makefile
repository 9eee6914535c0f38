# Thin wrappers round CMakePresets.json. Each target first installs the packages that it lacks.

NEED := scripts/need-packages.sh
NATIVE := g++ cmake ninja-build
WINDOWS := g++-mingw-w64-x86-64-posix cmake ninja-build
JOBS := $(shell nproc)

WERROR := -DCMAKE_COMPILE_WARNING_AS_ERROR=$(if $(CI),ON,OFF)
configure = cmake --preset $(1) --no-warn-unused-cli $(WERROR) >/dev/null
compile = $(call configure,$(1)) && cmake --build --preset $(1)

.PHONY: build run test windows test-windows lint bench
.NOTPARALLEL:

build:
	@$(NEED) $(NATIVE)
	@$(call compile,release)

run:
	@$(MAKE) --no-print-directory build >&2
	@scripts/run-example.sh build/example "$(CURDIR)/build/release/bin/study_replay"

test:
	@$(NEED) $(NATIVE) libgtest-dev libgmock-dev
	@$(call compile,sanitize)
	@ctest --preset sanitize -j $(JOBS)

windows:
	@$(NEED) $(WINDOWS)
	@$(call compile,windows)

# Needs the native build too: the example's output must be the same on both.
test-windows: build
	@$(NEED) $(WINDOWS) googletest wine wine64
	@$(call compile,windows-test)
	@scripts/with-wine.sh ctest --preset windows-test

lint:
	@$(NEED) $(NATIVE) libgtest-dev libgmock-dev clang-format clang-tidy
	@$(call configure,sanitize)
	@scripts/lint.sh build/sanitize

bench: build
	@$(NEED) mawk time
	@scripts/bench.sh build/bench "$(CURDIR)/build/release/bin/study_replay"
