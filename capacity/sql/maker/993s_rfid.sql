-- The RFID system's records of the ending-operation workstations for one day
-- ('yyyy-MM-dd'): a stand-in with the source's columns and no rows.
set term ^ ;

create or alter procedure sp_access_rfid_data (x1 varchar(10))
returns (prod_section varchar(30), employee_id varchar(30), namecn varchar(50), work_date date,
         sp_ord_no varchar(30), style varchar(35), colour varchar(20), qty integer, major varchar(50),
         gxm varchar(150), sj double precision, sah double precision)
as
begin
  if (1 = 0) then suspend;
end^

set term ; ^
