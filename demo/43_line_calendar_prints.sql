-- The line calendar prints of the current month: optimum (two sections over
-- the default total) and bottom line (two under) on every working day of the
-- SL and KB lines that has none yet, so that every print shows its
-- percentages and differences for an SL and a KB workshop.
update week52 set ottl = csect + 2, workero = csect - 2
  where tplant in ('SL', 'KB') and wday = 'W' and csect > 0 and ottl is null
    and date1 >= dateadd(1 - extract(day from current_date) day to current_date)
    and date1 < dateadd(1 month to dateadd(1 - extract(day from current_date) day to current_date));
