# Plays a new store's first day in the real window under a virtual screen, driven only by mouse and
# key events pushed into SDL's queue, and fails naming the first step that could not be done.
# -DQM_EXE=... -DQM_WORK=... [-DQM_SHOTS=folder to copy good screenshots into]

set(width 1280)
set(height 720)
file(REMOVE_RECURSE "${QM_WORK}")
file(MAKE_DIRECTORY "${QM_WORK}")
set(ENV{SDL_AUDIODRIVER} dummy)
# Under the sanitizers: the GPU driver is loaded at run time and leaves allocations behind that
# LeakSanitizer cannot put a name to; every other error still fails the run.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is needed to give the window a virtual screen")
endif()
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 ${width}x${height}x24"
                        ${QM_EXE} --drive-first-day ${QM_WORK} --save-dir ${QM_WORK}/save --seed 7
                        --width ${width} --height ${height}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 900)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first day could not be played with the mouse and keys (exit ${rc}):\n${err}")
endif()
string(FIND "${out}" "first day: every step done" done)
if(done EQUAL -1)
  message(FATAL_ERROR "the run ended without playing every step:\n${err}")
endif()
foreach(shot drawer-change.png)
  if(NOT EXISTS "${QM_WORK}/${shot}")
    message(FATAL_ERROR "no ${shot} was taken")
  endif()
endforeach()
# A press the screen did not take is made again, as a player would, and said: shown here so it is
# seen without failing the day.
string(REGEX MATCHALL "first day: a press on [^\n]*" idle "${out}")
if(idle)
  list(LENGTH idle count)
  list(JOIN idle "\n" lines)
  message(WARNING "${count} presses changed nothing on the screen and were made again:\n${lines}")
endif()
