-- The demo's fully released style as the maker's systems read it.
insert into tbl_proj_fullreleased (projectno, styleno, released_dt)
  values ('PRGS26P01', 'PG400-B---1-----04',
          minvalue(dateadd(1 day to dateadd(1 - extract(day from current_date) day to current_date)), current_date));
