# Runs the program the way a player or a script would and checks its answer.
# -DQM_EXE=... -DQM_CASE=... -DQM_CONTENT=... -DQM_DATA=... [-DQM_WORK=...]

function(expect_contains haystack needle what)
  string(FIND "${haystack}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: expected to find '${needle}' in:\n${haystack}")
  endif()
endfunction()

if(QM_CASE STREQUAL "unknown_flag")
  execute_process(COMMAND ${QM_EXE} --frobnicate RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "unknown flag: exit code ${rc}, expected 2")
  endif()
  expect_contains("${err}" "unknown option '--frobnicate'" "unknown flag")
  expect_contains("${err}" "usage: quillmere" "unknown flag")

elseif(QM_CASE STREQUAL "bad_catalog")
  set(work "${CMAKE_CURRENT_BINARY_DIR}/cli-bad-catalog")
  file(REMOVE_RECURSE "${work}")
  file(COPY "${QM_CONTENT}/" DESTINATION "${work}/content")
  file(READ "${work}/content/catalog/products.json" products)
  # Break one record: the first minPrice becomes text.
  string(REGEX REPLACE "\"minPrice\": *[0-9.]+" "\"minPrice\": \"cheap\"" products "${products}")
  file(WRITE "${work}/content/catalog/products.json" "${products}")
  execute_process(COMMAND ${QM_EXE} --headless --seconds 1 --content "${work}/content" --save-dir "${work}/save"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "bad catalog: the program started anyway:\n${out}")
  endif()
  expect_contains("${err}" "products.json: product 1: minPrice:" "bad catalog")
  if(EXISTS "${work}/save/save.json")
    message(FATAL_ERROR "bad catalog: a save was written although the game refused to start")
  endif()

elseif(QM_CASE STREQUAL "bad_store")
  set(work "${CMAKE_CURRENT_BINARY_DIR}/cli-bad-store")
  file(REMOVE_RECURSE "${work}")
  file(COPY "${QM_CONTENT}/" DESTINATION "${work}/content")
  file(READ "${work}/content/scene/store.json" store)
  # The walkable mesh's cell size 0 once crashed the game; it must be refused instead.
  string(REGEX REPLACE "\"cellSize\": *[0-9.]+" "\"cellSize\": 0" store "${store}")
  file(WRITE "${work}/content/scene/store.json" "${store}")
  execute_process(COMMAND ${QM_EXE} --headless --seconds 1 --content "${work}/content" --save-dir "${work}/save"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "bad store: exit code ${rc}, expected 1:\n${out}\n${err}")
  endif()
  expect_contains("${err}" "store.json: tuning NavmeshManager: cellSize: must lie in 0.05..0.5 (0)" "bad store")
  if(EXISTS "${work}/save/save.json")
    message(FATAL_ERROR "bad store: a save was written although the game refused to start")
  endif()

elseif(QM_CASE STREQUAL "packs")
  # The balance tool opens packs with the game's draw: a Basic pack gives its element only, and
  # never one regular card twice.
  execute_process(COMMAND ${QM_EXE} packs --type Basic --element Fire --count 500 --seed 3 --json
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "packs: exit code ${rc}\n${out}\n${err}")
  endif()
  expect_contains("${out}" "\"packs\":500,\"draws\":2500," "packs")
  expect_contains("${out}" "\"Fire\":2500," "packs")
  expect_contains("${out}" "\"repeatedRegular\":0," "packs")
  expect_contains("${out}" "\"Primordial\":0,\"Ghost\":0}" "packs")
  foreach(bad "--type;Mega;--count;5" "--type;Ghost;--count;0" "--type;Ghost;--count;99999999"
              "--type;Ghost;--count;5;--seed;x" "--type;Basic;--count;5" "--type;Basic;--element;Dark;--count;5")
    execute_process(COMMAND ${QM_EXE} packs ${bad} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 2)
      message(FATAL_ERROR "packs ${bad}: exit code ${rc}, expected 2")
    endif()
    expect_contains("${err}" "usage: quillmere" "packs ${bad}")
  endforeach()

elseif(QM_CASE STREQUAL "headless")
  file(REMOVE_RECURSE "${QM_WORK}")
  execute_process(COMMAND ${QM_EXE} --headless --seconds 5 --seed 3 --save-dir "${QM_WORK}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "headless: exit code ${rc}\n${out}\n${err}")
  endif()
  expect_contains("${out}" "money $250.00" "headless first run")
  expect_contains("${out}" "energy 50" "headless first run")
  expect_contains("${out}" "level 1" "headless first run")
  # Between its first and last line the run tells how the day goes: the morning's clock line.
  expect_contains("${out}" "08:00 Day 00, closed, " "headless first run")
  if(NOT EXISTS "${QM_WORK}/save.json")
    message(FATAL_ERROR "headless: no save.json in ${QM_WORK}")
  endif()
  file(READ "${QM_WORK}/save.json" first)
  expect_contains("${first}" "\"IsNew\":false" "first save")
  # A second run resumes the store it saved.
  execute_process(COMMAND ${QM_EXE} --headless --seconds 1 --save-dir "${QM_WORK}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "headless resume: exit code ${rc}\n${out}\n${err}")
  endif()
  expect_contains("${out}" "resumed" "headless resume")
  # An open store's clock runs: a line per hour with the day's sales so far.
  execute_process(COMMAND ${QM_EXE} --headless --open-store --seconds 30 --seed 3 --save-dir "${QM_WORK}-open"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(REMOVE_RECURSE "${QM_WORK}-open")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "headless open store: exit code ${rc}\n${out}\n${err}")
  endif()
  expect_contains("${out}" "the store is open" "headless open store")
  expect_contains("${out}" "09:00 Day 00, open, " "headless open store")
  expect_contains("${out}" " served today, revenues $" "headless open store")
else()
  message(FATAL_ERROR "unknown case ${QM_CASE}")
endif()
