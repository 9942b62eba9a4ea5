# Front end over CMake. `make play` and `make test` each set up everything they need.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
XVFB = xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp"

.PHONY: deps configure build play test bench clean

deps:
	tools/setup-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

play: build
	tools/play.sh $(BUILD_DIR)

test: build
	$(XVFB) env SDL_AUDIODRIVER=dummy ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD_DIR)
