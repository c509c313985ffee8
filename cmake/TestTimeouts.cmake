# LENTIX_TIMEOUT_SCALE, from the environment when CMake configures (1 without it), stretches
# the TIMEOUT of every test registered in the directory that includes this file, as the same
# variable stretches every wait of the desktop and Wine harnesses when the tests run: a slow or
# busy machine sets it once, for both. Decimals are allowed (1.5).
set(LENTIX_TIMEOUT_SCALE "$ENV{LENTIX_TIMEOUT_SCALE}")
if(LENTIX_TIMEOUT_SCALE STREQUAL "")
  set(LENTIX_TIMEOUT_SCALE 1)
endif()
if(LENTIX_TIMEOUT_SCALE MATCHES "^[0.]+$" OR NOT LENTIX_TIMEOUT_SCALE MATCHES "^([0-9]+)(\\.([0-9]+))?$")
  message(FATAL_ERROR "LENTIX_TIMEOUT_SCALE is '${LENTIX_TIMEOUT_SCALE}', not a positive number such as 2 or 1.5")
endif()

# The scale as a fraction of integers, for math(EXPR), which knows no decimals.
string(LENGTH "${CMAKE_MATCH_3}" lentix_timeout_places)
string(REGEX REPLACE "^0+([0-9])" "\\1" lentix_timeout_numerator "${CMAKE_MATCH_1}${CMAKE_MATCH_3}")
string(REPEAT 0 ${lentix_timeout_places} lentix_timeout_zeros)
set(lentix_timeout_denominator "1${lentix_timeout_zeros}")

function(lentix_stretch_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(timeout)
      math(EXPR timeout "(${timeout} * ${lentix_timeout_numerator} + ${lentix_timeout_denominator} - 1) / ${lentix_timeout_denominator}")
      set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout})
    endif()
  endforeach()
endfunction()

# At the end of the including directory, once all its tests are registered.
cmake_language(DEFER CALL lentix_stretch_timeouts)
