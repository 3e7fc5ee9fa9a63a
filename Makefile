# The two commands of the suite: `make run` and `make test`; `make sanitize` runs the
# same suite built with the address and undefined-behaviour sanitizers. `make test`
# also builds the fuzz targets with clang in FUZZ_BUILD and runs each briefly.
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
SANITIZE_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup configure build run test sanitize clean

all: build

setup:
	bash scripts/setup

configure: setup
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	bash scripts/run $(BUILD)

test: build
	bash scripts/test $(BUILD) $(FUZZ_BUILD) $(JOBS)

sanitize: setup
	bash scripts/sanitize $(SANITIZE_BUILD) $(JOBS)

clean:
	rm -rf $(BUILD)
