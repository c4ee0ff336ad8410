# The help page tool on the shipped help texts and a 2 x 2 chart: the texts are escaped into
# the page, the chart is embedded as a PNG, and a missing input fails the tool.
# Called by CTest with TOOL, NOTES, EXAMPLES, CHART and OUT defined.
execute_process(COMMAND "${TOOL}" --out "${OUT}" --notes "${NOTES}" --examples "${EXAMPLES}"
                        --chart "Consonants=${CHART}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the tool failed: ${err}")
endif()
file(READ "${OUT}" page)
foreach(expected "<title>Tavilkora help: Gujarati</title>" "<h2>General notes</h2>"
                 "TAVILKORA - HOW TO TYPE GUJARATI" "&quot;string ... not found&quot;"
                 "<h2>Consonants</h2>" "width=\"2\" height=\"2\" src=\"data:image/png;base64,iVBORw0KGgo"
                 "TAVILKORA - GUJARATI EXAMPLES" "</html>")
    string(FIND "${page}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the page lacks: ${expected}")
    endif()
endforeach()
string(FIND "${page}" "\r" cr)
if(NOT cr EQUAL -1)
    message(FATAL_ERROR "the page keeps carriage returns")
endif()
execute_process(COMMAND "${TOOL}" --out "${OUT}.2" --notes "${NOTES}.missing"
                        --examples "${EXAMPLES}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "gujg.txt.missing: ")
    message(FATAL_ERROR "a missing notes file was not refused: ${rc} ${err}")
endif()
