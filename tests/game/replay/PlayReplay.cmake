# Plays every shipped replay headless and checks that each prints the state hash its end line
# holds, and that a damaged file is refused by line with exit code 2. With QM_RECORD_IN it does
# only the fresh recording below, so the two tests can run side by side.
# -DQM_EXE=... -DQM_REPLAYS=folder [-DQM_RECORD_IN=work folder, needs a GL driver]

if(NOT QM_RECORD_IN)
file(GLOB replays "${QM_REPLAYS}/*.qmr")
if(NOT replays)
  message(FATAL_ERROR "no replays in ${QM_REPLAYS}")
endif()
foreach(replay IN LISTS replays)
  file(STRINGS "${replay}" ends REGEX "^end [0-9a-f]+ [0-9]+$")
  list(LENGTH ends count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${replay}: expected one end line, found ${count}")
  endif()
  string(REGEX REPLACE "^end ([0-9a-f]+) .*$" "\\1" recorded "${ends}")
  execute_process(COMMAND ${QM_EXE} replay "${replay}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${replay}: exit code ${rc}\n${out}\n${err}")
  endif()
  string(FIND "${out}" "state hash ${recorded}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${replay}: expected 'state hash ${recorded}' in:\n${out}\n${err}")
  endif()
endforeach()

# A damaged file: the line and what is wrong, exit code 2, no crash.
set(bad "${CMAKE_CURRENT_BINARY_DIR}/replay-damaged.qmr")
file(WRITE "${bad}" "quillmere-replay 1\nseed 1\nwindow 1280 720\ncontent 0000000000000000\nstore new\n"
                    "start 0000000000000000\nframe 0.0166 1280 720\ntouch 1 began 10 20 0\n")
execute_process(COMMAND ${QM_EXE} replay "${bad}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE "${bad}")
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "damaged replay: exit code ${rc}, expected 2\n${out}\n${err}")
endif()
string(FIND "${err}" "replay: line 8: a touch line is 'touch FINGER PHASE X Y DX DY'" at)
if(at EQUAL -1)
  message(FATAL_ERROR "damaged replay: no line-numbered error in:\n${err}")
endif()

endif()

# With -DQM_RECORD_IN=folder: the window records the scripted walk afresh under the offscreen
# driver and the replay must print the hash the window printed, so a change to the window's
# frame that the replay does not mirror is caught the day it is made.
if(QM_RECORD_IN)
  file(REMOVE_RECURSE "${QM_RECORD_IN}")
  set(ENV{SDL_VIDEODRIVER} offscreen)
  set(ENV{SDL_AUDIODRIVER} dummy)
  # Under the sanitizers the GPU driver, loaded at run time, leaves allocations behind that
  # LeakSanitizer cannot put a name to (as in the screenshot run); every other error still fails.
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  execute_process(COMMAND ${QM_EXE} --frames 240 --save-dir "${QM_RECORD_IN}/save" --record "${QM_RECORD_IN}/fresh.qmr"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "recording: exit code ${rc}\n${out}\n${err}")
  endif()
  string(REGEX MATCH "state hash [0-9a-f]+\n" printed "${out}")
  if(NOT printed)
    message(FATAL_ERROR "recording: the window printed no state hash:\n${out}")
  endif()
  execute_process(COMMAND ${QM_EXE} replay "${QM_RECORD_IN}/fresh.qmr" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  string(FIND "${out}" "${printed}" at)
  if(NOT rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "fresh replay: exit code ${rc}, expected '${printed}' in:\n${out}\n${err}")
  endif()
endif()
