# The two commands the README names: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
OUT_DIR ?= out

.PHONY: all bootstrap build run test bench fuzz clean

all: build

bootstrap:
	@bash scripts/bootstrap.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARO_TESTS=OFF

build: bootstrap $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Exports the demo project, prints its instruction sheet, installs it into the player's library in out/library and lists it,
# renders it cue by cue into out/render and, with a display, plays it in a window.
run: build
	@mkdir -p $(OUT_DIR)
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/Orbisk/Orbisk --export testdata/demo/demo.vkosceneproj $(OUT_DIR)/demo.vkoscene
	@echo "exported $(OUT_DIR)/demo.vkoscene"
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/Orbisk/Orbisk --sheet testdata/demo/demo.vkosceneproj
	QT_QPA_PLATFORM=offscreen VELKARO_HOME=$(OUT_DIR)/library $(BUILD_DIR)/Velkaro/Velkaro --import $(OUT_DIR)/demo.vkoscene
	QT_QPA_PLATFORM=offscreen VELKARO_HOME=$(OUT_DIR)/library $(BUILD_DIR)/Velkaro/Velkaro --list
	@rm -rf $(OUT_DIR)/render
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/Velkaro/Velkaro --render $(OUT_DIR)/demo.vkoscene --out $(OUT_DIR)/render
	@ls -1 $(OUT_DIR)/render/*.png
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD_DIR)/Velkaro/Velkaro $(OUT_DIR)/demo.vkoscene; fi

$(TEST_BUILD_DIR)/build.ninja:
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELKARO_SANITIZE=ON -DVELKARO_BENCH=OFF

test: bootstrap $(TEST_BUILD_DIR)/build.ninja
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)
	cd $(TEST_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

# Fuzzes the scene-file installer with AFL++ (its GCC instrumentation: clang cannot build our std::expected code) for FUZZ_SECONDS; fails on any crash found.
FUZZ_SECONDS ?= 60
FUZZ_DIR ?= build-fuzz
fuzz:
	@bash scripts/bootstrap.sh --fuzz
	CC=afl-gcc CXX=afl-g++ AFL_QUIET=1 cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVELKARO_FUZZ=ON -DVELKARO_TESTS=OFF -DVELKARO_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target install_fuzzer
	rm -rf $(FUZZ_DIR)/findings
	QT_QPA_PLATFORM=offscreen AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
	    afl-fuzz -V $(FUZZ_SECONDS) -i testdata/fuzz/install -o $(FUZZ_DIR)/findings -- $(FUZZ_DIR)/Velkaro/model/fuzz/install_fuzzer @@
	@crashes=$$(find $(FUZZ_DIR)/findings -path '*crashes/id*' | wc -l); echo "fuzz: $$crashes crashes"; [ $$crashes -eq 0 ]

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) build-fuzz $(OUT_DIR)
