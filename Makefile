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

# Builds the two programs and the contact-sheet tool only (galleries, the other tools and benchmarks build
# in `make build` and `make bench`), then exports the demo project, prints its instruction sheet, installs
# it into the player's library in out/library and lists it, renders it cue by cue into out/render, lays the
# pictures side by side in out/demo-contact-sheet.png and, with a display, plays it in a window.
DEMO_PROJECT := testdata/demo/demo.vkosceneproj
DEMO_SHEET := $(OUT_DIR)/demo-contact-sheet.png
run: bootstrap $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target Velkaro Orbisk contact-sheet
	@mkdir -p $(OUT_DIR)
	@$(BUILD_DIR)/Orbisk/Orbisk --export $(DEMO_PROJECT) $(OUT_DIR)/demo.vkoscene
	@echo "exported $(OUT_DIR)/demo.vkoscene"
	@$(BUILD_DIR)/Orbisk/Orbisk --sheet $(DEMO_PROJECT); echo
	@VELKARO_HOME=$(OUT_DIR)/library $(BUILD_DIR)/Velkaro/Velkaro --import $(OUT_DIR)/demo.vkoscene --replace
	@VELKARO_HOME=$(OUT_DIR)/library $(BUILD_DIR)/Velkaro/Velkaro --list
	@$(BUILD_DIR)/Velkaro/Velkaro --render $(OUT_DIR)/demo.vkoscene --out $(OUT_DIR)/render
	@echo "the pictures of every cue are in $(OUT_DIR)/render"
	@$(BUILD_DIR)/tools/contact-sheet $(OUT_DIR)/render $(DEMO_SHEET) >/dev/null
	@echo "all of them side by side: $(DEMO_SHEET)"
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    echo "playing the demo in a window: Space or the right arrow steps on, Control-Q ends the scene"; \
	    $(BUILD_DIR)/Velkaro/Velkaro $(OUT_DIR)/demo.vkoscene || \
	        echo "no window opened: the pictures in $(OUT_DIR)/render show the demo"; \
	fi

# Line tables are all the sanitizers' reports need: full debug information would take twice the disk.
$(TEST_BUILD_DIR)/build.ninja:
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
	    -DVELKARO_SANITIZE=ON -DVELKARO_BENCH=OFF -DVELKARO_PRESET_PLAYERS=$(CURDIR)/$(BUILD_DIR)

# A test that hangs (the media framework has been seen to stall once loading a sound) fails after ten
# minutes and runs once more, instead of holding the whole run. ctest runs behind scripts/run_tests.py,
# which keeps its result lines to a terminal's width. The optimised programs of $(BUILD_DIR) render the
# testdata on every device preset (EveryPreset.*).
test: bootstrap $(BUILD_DIR)/build.ninja $(TEST_BUILD_DIR)/build.ninja
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target Velkaro Orbisk
	cd $(TEST_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 python3 $(CURDIR)/scripts/run_tests.py --output-on-failure -j $(JOBS) --timeout 600 --repeat after-timeout:2

# Fuzzes every target with AFL++ for FUZZ_SECONDS, all at once, one core each: persistent mode through
# AFL++'s GCC plugin (clang cannot build our std::expected code), a memory limit so that blow-ups crash, a
# time limit long enough that only real hangs count. Fails on any crash found; prints each target's
# executions per second.
FUZZ_SECONDS ?= 60
FUZZ_DIR ?= build-fuzz
FUZZ_MEMORY_MB ?= 2048
FUZZ_TIMEOUT_MS ?= 2000
# The targets' scratch libraries live in memory (on a disk every input's folders cost more than the input),
# in one folder per run that goes when the run ends, whatever the killed targets left in it.
FUZZ_TMPDIR ?= $(if $(wildcard /dev/shm),/dev/shm,/tmp)
FUZZ_TARGETS := Velkaro/model/fuzz/install_fuzzer:install Velkaro/model/fuzz/description_fuzzer:description \
                Orbisk/fuzz/project_fuzzer:project Velkaro/cues/fuzz/script_fuzzer:scripts \
                Velkaro/remote/fuzz/inline_line_fuzzer:inline Velkaro/remote/fuzz/scene_message_fuzzer:scene-message \
                Velkaro/remote/fuzz/receiver_streams_fuzzer:receiver-streams platform/imaging/fuzz/picture_fuzzer:pictures \
                platform/web/fuzz/page_fuzzer:web-pages platform/media/fuzz/declared_size_fuzzer:declared-sizes
fuzz:
	@bash scripts/bootstrap.sh --fuzz
	@mkdir -p $(FUZZ_DIR)
	bash scripts/afl_gcc_plugin.sh $(abspath $(FUZZ_DIR))/afl > $(FUZZ_DIR)/afl-path
	AFL_PATH=$$(cat $(FUZZ_DIR)/afl-path) CC=afl-gcc-fast CXX=afl-g++-fast AFL_QUIET=1 \
	    cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVELKARO_FUZZ=ON -DVELKARO_TESTS=OFF -DVELKARO_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=
	AFL_PATH=$$(cat $(FUZZ_DIR)/afl-path) AFL_QUIET=1 \
	    cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(foreach t,$(FUZZ_TARGETS),$(notdir $(word 1,$(subst :, ,$(t)))))
	@mkdir -p $(FUZZ_DIR)/findings
	@scratch=$$(mktemp -d $(FUZZ_TMPDIR)/velkaro-fuzz-XXXXXX); \
	for t in $(FUZZ_TARGETS); do \
	    binary=$${t%%:*}; corpus=$${t##*:}; \
	    VELKARO_FUZZ_SEEDS=testdata/fuzz/$$corpus TMPDIR=$$scratch QT_QPA_PLATFORM=offscreen AFL_AUTORESUME=1 AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
	        afl-fuzz -V $(FUZZ_SECONDS) -m $(FUZZ_MEMORY_MB) -t $(FUZZ_TIMEOUT_MS) -i testdata/fuzz/$$corpus \
	        -o $(FUZZ_DIR)/findings/$$corpus -- $(FUZZ_DIR)/$$binary >$(FUZZ_DIR)/fuzz-$$corpus.log 2>&1 & \
	done; wait; rm -rf $$scratch
	@status=0; for t in $(FUZZ_TARGETS); do \
	    corpus=$${t##*:}; stats=$(FUZZ_DIR)/findings/$$corpus/default/fuzzer_stats; \
	    if [ ! -f $$stats ]; then echo "fuzz $$corpus: did not run (see $(FUZZ_DIR)/fuzz-$$corpus.log)"; status=1; continue; fi; \
	    crashes=$$(find $(FUZZ_DIR)/findings/$$corpus -path '*crashes/id*' | wc -l); \
	    hangs=$$(find $(FUZZ_DIR)/findings/$$corpus -path '*hangs/id*' | wc -l); \
	    execs=$$(sed -n 's/^execs_done *: //p' $$stats); \
	    rate=$$(sed -n 's/^run_time *: //p' $$stats | awk -v e=$$execs '$$1 > 0 { printf "%.0f", e / $$1 }'); \
	    echo "fuzz $$corpus: $$execs executions, $$rate/s, $$crashes crashes, $$hangs hangs"; \
	    [ $$crashes -eq 0 ] || status=1; \
	done; exit $$status

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) build-fuzz $(OUT_DIR)
