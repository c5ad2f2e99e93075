# PDFs written by the console driver: their text, as Debian's poppler-utils extract it, holds the
# Chinese title, the labels and the figures of the screen. (Qt maps a glyph that the CJK font shares
# between an ideograph and its Kangxi radical back to the radical: 金 reads as ⾦, so the labels
# looked for here are free of those.)
set(work ${CMAKE_CURRENT_BINARY_DIR}/print-pdf)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# The loan of 200000 at 5% over 30 years, and a balance sheet with its analysis.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../export/schedules.script screens)
file(WRITE ${work}/script "${screens}pdf Form165 ${work}/Form165.pdf\npdf Form62 ${work}/Form62.pdf\n")
execute_process(COMMAND ${CLI} ${work}/script OUTPUT_VARIABLE printed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fincalc-cli failed:\n${printed}")
endif()

function(expect_text name)
  execute_process(COMMAND ${PDFTOTEXT} ${work}/${name}.pdf - OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext cannot read ${name}.pdf")
  endif()
  foreach(expected IN LISTS ARGN)
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}.pdf lacks \"${expected}\":\n${text}")
    endif()
  endforeach()
endfunction()

expect_text(Form165 贷款还款计划 年利率= 200000 每期还款额= 1073.64 还款总额= 386513.24 期数 利息 199759.69)
expect_text(Form62 资产负债表汇总 流动资产合计 1100 年初资产负债率 0.0454545454545455)
