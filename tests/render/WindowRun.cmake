# Runs the game under a virtual screen for a few hundred frames of its fixed walk (past the
# loading screen and the fade into the first morning) and checks the screenshot it writes.
# -DQM_EXE=... -DQM_CHECK=... -DQM_WORK=...

set(width 1280)
set(height 720)
file(REMOVE_RECURSE "${QM_WORK}")
file(MAKE_DIRECTORY "${QM_WORK}")
set(png "${QM_WORK}/window.png")
set(ENV{SDL_AUDIODRIVER} dummy)
# Under the sanitizers: the GPU driver is loaded at run time and leaves allocations behind that
# LeakSanitizer cannot put a name to; every other error still fails the run.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
set(run ${QM_EXE} --screenshot ${png} --frames 400 --seed 7 --width ${width} --height ${height}
        --save-dir ${QM_WORK}/save)

# No X at all: EGL on Mesa's software rasteriser.
set(ENV{SDL_VIDEODRIVER} offscreen)
execute_process(COMMAND ${run} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 0)
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    message(STATUS "offscreen video failed (${err}); trying a virtual X screen")
    unset(ENV{SDL_VIDEODRIVER})
    execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 ${width}x${height}x24" ${run}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  endif()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed run failed (exit ${rc}):\n${out}\n${err}")
endif()
string(FIND "${out}" "screenshot written to" at)
if(at EQUAL -1 OR NOT EXISTS "${png}")
  message(FATAL_ERROR "no screenshot was written:\n${out}\n${err}")
endif()
if(NOT EXISTS "${QM_WORK}/save/save.json")
  message(FATAL_ERROR "the windowed run did not save the store")
endif()

execute_process(COMMAND ${QM_CHECK} ${png} ${width} ${height} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${out}${err}")
endif()
