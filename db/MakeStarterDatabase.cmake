# Makes the encrypted starter database from db/schema.sql and db/dati-iniziali.sql.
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
file(WRITE "${work}.sql"
  "PRAGMA key = '${KEY}';\n"
  "PRAGMA foreign_keys = ON;\n"
  ".bail on\n"
  ".read '${SCHEMA}'\n"
  ".read '${STARTER}'\n")
execute_process(
  COMMAND ${SQLCIPHER_SHELL} "${work}"
  INPUT_FILE "${work}.sql"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
file(REMOVE "${work}.sql")
if(NOT result EQUAL 0 OR err MATCHES "Error")
  file(REMOVE "${work}")
  message(FATAL_ERROR "Cannot make the starter database: ${out}${err}")
endif()
file(RENAME "${work}" "${OUTPUT}")
message(STATUS "Starter database made: ${OUTPUT}")
