# Makes the encrypted starter database from db/schema.sql and db/dati-iniziali.sql with the
# program's own tool (CREATORE), which knows the program's collation and upgrade steps.
# Run at build time; does nothing when a database file already exists at OUTPUT,
# so that a user's data are never overwritten. The key is the program's default database key.
if(EXISTS "${OUTPUT}")
  return()
endif()
if(NOT DEFINED KEY)
  set(KEY "mulbex")
endif()
set(work "${OUTPUT}.building")
file(REMOVE "${work}")
file(WRITE "${work}.key" "${KEY}\n")
execute_process(
  COMMAND "${CREATORE}" "${work}" "${SCHEMA}" "${STARTER}"
  INPUT_FILE "${work}.key"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
file(REMOVE "${work}.key")
if(NOT result EQUAL 0)
  file(REMOVE "${work}")
  message(FATAL_ERROR "Cannot make the starter database: ${out}${err}")
endif()
file(RENAME "${work}" "${OUTPUT}")
message(STATUS "Starter database made: ${OUTPUT}")
