-- The work-order view's columns that the CWO synchronisation reads: product
-- category, LCL ex-factory, T3 four days before it (the navy line advanced ten
-- days more), SAH, windows, line work start and the OA confirmation (the navy
-- line is not confirmed yet).
update view_woc_rwo set
  category = iif(colorcode = 'NAV', 'K1', 'B1'),
  lclexftydate = lclexftyshipcompleted,
  t3date = dateadd(-4 day to cast(lclexftyshipcompleted as date)),
  ajustt3date = iif(colorcode = 'NAV', dateadd(-14 day to cast(lclexftyshipcompleted as date)), null),
  sah = 0.42,
  fwwindow = 5,
  lwwindow = 3,
  lineworkstartdate = dateadd(7 day to factoryworkstartdate),
  oaconfirm = headerconfirmdate
where projectno = 'RAZI0101';
