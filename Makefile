# The README's two commands: `make run` and `make test`. Both install what is missing first.
# `make test SANITIZE=1` builds and tests with AddressSanitizer and UndefinedBehaviorSanitizer.

JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
CMAKE_FLAGS += -DPUGNARO_SANITIZE=ON -DPUGNARO_BUILD_BENCH=OFF
else
BUILD ?= build
endif

XVFB := xvfb-run -a -s "-screen 0 1280x1024x24"
ifneq ($(DISPLAY),)
XVFB :=
endif

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	cd $(BUILD)/app && ./pugnaro

# CTEST_ARGS picks tests, e.g. CTEST_ARGS="-LE long" leaves out the long game runs.
test: build
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp $(XVFB) ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) $(CTEST_ARGS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $(XVFB) $$b; done

clean:
	rm -rf build build-sanitize
