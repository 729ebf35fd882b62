# Fails when the library LIBRARY loads a Qt library, itself or through a library it loads: the
# data library reads, computes and checks a statement without the window toolkit.
execute_process(COMMAND ldd ${LIBRARY} OUTPUT_VARIABLE loaded ERROR_VARIABLE problem
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd could not read ${LIBRARY}: ${problem}")
endif()
# A library the loader cannot find would hide what it loads in its turn.
if(loaded MATCHES "not found")
  message(FATAL_ERROR "${LIBRARY} loads a library that is not found:\n${loaded}")
endif()
string(REGEX MATCHALL "libQt6[A-Za-z]*" qt "${loaded}")
if(qt)
  list(REMOVE_DUPLICATES qt)
  message(FATAL_ERROR "${LIBRARY} loads ${qt}")
endif()
