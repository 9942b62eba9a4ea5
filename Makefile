# Front end over CMake. `make play`, `make test` and `make bench` each set up everything they need.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
XVFB = xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp"

.PHONY: deps configure build play test sanitize bench package clean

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

# The whole suite again under AddressSanitizer + UndefinedBehaviorSanitizer,
# in build-asan/ (the normal build makes the shipped content it uses).
sanitize: build
	JOBS=$(JOBS) tools/sanitize.sh

# The renderer's benchmarks, then the frame cost of every shipped level, drawn
# headless like the tests: about a minute. Each renderer case sets its own
# minimum time of 1 s, which the benchmark library's --benchmark_min_time does
# not override.
bench: build
	$(XVFB) $(BUILD_DIR)/bench_renderer
	$(XVFB) $(BUILD_DIR)/bench_shipped

# The Debian package, in build/package/: lumenfold_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
